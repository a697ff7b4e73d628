/*
 * Loads the progress and settings record from the current row by column name.
 */
#include "DAL/Models/Statistics.h"

#include "DAL/Models/RecordFieldReader.h"

namespace Assets::Scripts::DAL::Models {

// Not all-or-nothing: a throw at Completed leaves the first four fields new and the rest as
// before.
void Statistics::Map(const SqlRowReader& reader) {
    Id = RecordFieldReader::Int(reader, "Id");
    UserMoney = RecordFieldReader::Float(reader, "UserMoney");
    TotalFish = RecordFieldReader::Int(reader, "TotalFish");
    CurrentTutorialStep = RecordFieldReader::Int(reader, "CurrentTutorialStep");
    Completed = RecordFieldReader::Bool(reader, "Completed");
    ComicCompleted = RecordFieldReader::Bool(reader, "ComicCompleted");
    IsMusicMuted = RecordFieldReader::Bool(reader, "IsMusicMuted");
    IsSoundEffectsMuted = RecordFieldReader::Bool(reader, "IsSoundEffectsMuted");
    // Must stay signed, since -1 means no language is chosen.
    PreferredLanguage = RecordFieldReader::Int(reader, "PreferredLanguage");
}

}  // namespace Assets::Scripts::DAL::Models
