#pragma once

#include <string>

#include "backend/store.h"

namespace Marbeck::Backend {

/// Its Pay button posts an empty form to the page's own address.
std::string CheckoutPage(const Payment& payment);
std::string PaymentReturnPage();
std::string PaymentFailedPage();
std::string PrivacyPage();
std::string TermsPage();

}  // namespace Marbeck::Backend
