/*
 * Builds the HTML pages as complete strings. Each public function makes its content and passes it
 * to Page, which adds the shared frame, style and footer. Page inserts title and content as they
 * are, so values from an order go through EscapeHtml first. The functions keep no state, so the
 * server can build the unchanging pages once and reuse them.
 */
#include "backend/pages.h"

#include <fmt/format.h>

namespace Marbeck::Backend {
namespace {

// Passed to fmt as an argument and not as part of the format string, so its braces need no
// doubling.
constexpr const char* kStyle = R"css(
  * { box-sizing: border-box }
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; padding: 24px; color: #14213d;
         background: linear-gradient(160deg, #1b6f8a, #14213d); font: 500 17px/1.5 Quicksand, system-ui, sans-serif }
  main { width: min(440px, 100%); padding: 28px 32px; border-radius: 24px; background: #fff4d6; text-align: center;
         box-shadow: 0 8px 0 #d9c48e, 0 24px 48px #0007 }
  header { color: #1b6f8a; font-weight: 700; letter-spacing: .2em; text-transform: uppercase }
  h1 { margin: 4px 0 16px; font-size: 28px }
  article { text-align: left }
  aside { margin: 16px 0; padding: 10px 14px; border: 2px dashed #ffb703; border-radius: 12px; background: #fff }
  dl { display: grid; grid-template-columns: auto 1fr; gap: 6px 16px; margin: 16px 0; text-align: left }
  dd { margin: 0; font-weight: 700; text-align: right; overflow-wrap: anywhere }
  button { width: 100%; padding: 14px; border: 0; border-radius: 16px; font: inherit; font-size: 22px; font-weight: 700;
           color: inherit; background: linear-gradient(#ffd45e, #ffb703); box-shadow: 0 5px 0 #c98600; cursor: pointer }
  button:active { transform: translateY(4px); box-shadow: 0 1px 0 #c98600 }
  footer { margin-top: 24px; font-size: 14px }
  a { color: #1b6f8a }
)css";

// Only the width is set; the height follows from the view box, 112 * 80 / 96 or about 93 pixels.
// It is hidden from screen readers because it is mere decoration.
constexpr const char* kDiamond = R"svg(
  <svg viewBox="0 0 96 80" width="112" aria-hidden="true">
    <path d="M24 6h48l19 24-43 45L5 30z" fill="#4cc9f0"/>
    <path d="M24 6h24L32 30H5zM32 30h32L48 75z" fill="#b5ecff"/>
    <path d="M64 30h27L48 75z" fill="#2a9fd0"/>
    <path d="M24 6h48l19 24-43 45L5 30z" fill="none" stroke="#14213d" stroke-width="5" stroke-linejoin="round"/>
  </svg>
)svg";

constexpr const char* kSandboxNotice =
    "<aside><b>This is a sandbox.</b> It takes no money and asks for no card. The diamonds are free.</aside>";

// Writes special characters as numeric references: < becomes &#60; and & becomes &#38;. The input
// is walked once, so the ampersands it adds are not escaped again. Quotes are covered too, which
// makes the result fit for quoted attributes, and bytes of UTF-8 characters pass unchanged.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool special = std::string_view("&<>\"'").find(c) != std::string_view::npos;
    escaped += special ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
  }
  return escaped;
}

// The title fills both the title element and the heading through {0}. Neither argument is escaped,
// so callers pass fixed markup or text that is escaped already.
std::string Page(std::string_view title, std::string_view content) {
  return fmt::format(R"html(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} - Zephyrun</title>
<style>{1}</style>
<main>
  <header>Zephyrun</header>
  <h1>{0}</h1>
  {2}
  <footer><a href="/privacy">Privacy</a> &middot; <a href="/terms">Terms</a></footer>
</main>
</html>
)html",
                     title, kStyle, content);
}

}  // namespace

std::string CheckoutPage(const Payment& payment) {
  // A paid order gets a note in place of the form, so opening its page again offers no second
  // payment.
  const char* action = payment.paid ? "<p><b>This order is already paid.</b></p>"
                                    : R"(<form method="post"><button type="submit">Pay</button></form>)";
  // The subject and the account are escaped because they come from the payment record. The price
  // and the currency consist of digits, a point and a fixed code, so they need no escaping.
  return Page("Sandbox checkout", fmt::format("{}<dl><dt>Item<dd>{}<dt>Account<dd>{}<dt>Price<dd>{} {}</dl>{}{}",
                                              kDiamond, EscapeHtml(payment.order.subject), EscapeHtml(payment.account),
                                              FormatCents(payment.order.cents), kCurrency, kSandboxNotice, action));
}

// Names no order and no amount, which lets one copy serve every payment.
std::string PaymentReturnPage() {
  return Page("Thank you!", fmt::format("{}<p>Close this page and return to the game. Your diamonds will be there in a "
                                        "moment.</p>{}",
                                        kDiamond, kSandboxNotice));
}

// The server sends this with status 404, both for an id it cannot find and for a payment that the
// store refuses.
std::string PaymentFailedPage() {
  return Page("Order not available", "<p>This order cannot be paid. Please start again from the game's shop.</p>");
}

// These statements describe what the program does, such as answering on the loopback interface
// only and hashing passwords with a salt. A change to what is stored or sent has to be matched
// here. The article element turns the centered text of the frame back to the left.
std::string PrivacyPage() {
  return Page("Privacy", R"html(<article>
    <p>This service runs on your own computer and answers only programs on it. It sends nothing to anybody.</p>
    <p>It keeps your email address, a salted hash of your password, hashes of your login tokens, a copy of your game
    progress, your diamond balance with its changes, and your sandbox orders.</p>
    <p>All of that is in one database file in the game's data folder. Delete the file to erase it.</p>
  </article>)html");
}

std::string TermsPage() {
  return Page("Terms", R"html(<article>
    <p>This service is a sandbox that lets you play Zephyrun on your own computer. It comes as it is, without
    warranty.</p>
    <p>Its prices are for show: no money is taken. Diamonds, prizes and other items have no value outside the game and
    cannot be refunded or exchanged.</p>
  </article>)html");
}

}  // namespace Marbeck::Backend
