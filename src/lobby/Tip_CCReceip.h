#pragma once
// The coin receipts. A stand-in the table hub holds; the receipt and message views complete it.

#include "platform/scene/Component.h"

class Tip_CCReceip : public platform::Component {};
