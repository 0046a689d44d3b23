#pragma once
#include "ui/shop/StoreView.h"

// The grid of product licences; its entries are licence entries with their product rows.
class LicenceStoreView : public StoreView {};
