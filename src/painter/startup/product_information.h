// Fills the data block with what the painter's screens say about the product.
#pragma once

#include "interfaces/painter/data_block.h"
#include "painter/messages/labels.h"
#include "platform/winx_client.h"

namespace qv::painter {

void read_product_information(WinxClient& winx, const Labels& labels, const SystemInfo& system, PntDataBlock& data);
void load_text_tables(const Labels& labels, PntDataBlock& data);

}  // namespace qv::painter
