#pragma once
#include "purchasing/Product.h"

#include <string>
#include <vector>

// The catalogue a game registers with the store.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type) {
        products_.push_back({id, type});
        return *this;
    }
    const std::vector<Product>& products() const { return products_; }

private:
    std::vector<Product> products_;
};
