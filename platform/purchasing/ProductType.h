#pragma once

// What kind of product the store sells: a consumable can be bought again and again.
enum class ProductType { Consumable };
