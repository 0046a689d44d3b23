#pragma once
#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"

// Keeps the pending stock orders and delivers them; stores them through DataSaver::SaveOrders.
class OrdersManager : public Singleton<OrdersManager>, public ISavable {};
