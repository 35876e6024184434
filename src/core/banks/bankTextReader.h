// Reads the questions of a bank's text, character by character into an account: each one is stored in a
// field, or is structure (a question's number with its one separator, a tag of the notation read, blanks
// and line breaks), or cannot be read.
#pragma once

#include "core/banks/markedText.h"
#include "core/banks/textAccount.h"

namespace vellinor {

// Reads up to `limit` questions, and stops at the first question that cannot be read whole.
TextAccount readBankText(const MarkedText& text, int limit);

} // namespace vellinor
