/*
 * Saves and restores the day's stock. Each product is stored as numbers, with a kind byte that
 * says whether its id belongs to an item or a job, and the pointer and name are looked up again on
 * loading. The reader and writer helpers must therefore keep the same order of fields.
 */
#include "game/model/shop/DailyShop.h"

#include "game/model/job/JobHolder.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// These values are stored in saves, so changing one would make old stock load as the other kind.
constexpr int SAVED_KIND_ITEM = 0;
constexpr int SAVED_KIND_JOB = 1;

ShopItemPtr readDailyProduct(DataReader& reader) {
    auto product = std::make_shared<ShopItem>();
    product->index = reader.readInt();
    product->price = reader.readInt();
    // Older streams lack the field; num then stays 0, which stands for one unit.
    if (reader.version() >= 54) product->num = reader.readInt();
    const bool isItem = reader.readByte() == SAVED_KIND_ITEM;
    const int id = reader.readInt();

    if (const ItemInfo* item = isItem ? $master().getItemInfoById(id) : nullptr) {
        product->nativeProduct = item;
        product->productName = item->name;
    } else if (const Job* job = isItem ? nullptr : JobHolder::get(id)) {
        product->nativeProduct = job;
        product->productName = job->displayName;
    } else {
        // The whole entry has been read by now, so dropping it leaves the reader at the next
        // product.
        Log::warning("The daily shop no longer sells the unknown {} {}", isItem ? "item" : "job", id);
        return nullptr;
    }
    return product;
}

void writeDailyProduct(DataWriter& writer, const ShopItem& product) {
    writer.writeInt(product.index);
    writer.writeInt(product.price);
    writer.writeInt(product.num);
    writer.writeByte(product.job() ? SAVED_KIND_JOB : SAVED_KIND_ITEM);
    writer.writeInt(product.job() ? product.job()->id : product.itemInfo()->id);
}

}  // namespace

void DailyShop::read(DataReader& reader) {
    expireTime = reader.readTime();
    products.clear();
    for (int left = reader.readCount(); left > 0; --left) {
        if (ShopItemPtr product = readDailyProduct(reader)) products.push_back(std::move(product));
    }
}

void DailyShop::write(DataWriter& writer) const {
    // The filter comes before the count so that both agree, and it ensures that writeDailyProduct
    // finds an item wherever job() is null.
    const auto daily = filtered(products, [](const ShopItemPtr& product) { return product->isDaily(); });
    writer.writeTime(expireTime);
    writer.writeCount(daily.size());
    for (const ShopItemPtr& product : daily) writeDailyProduct(writer, *product);
}

}  // namespace game
