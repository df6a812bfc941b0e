#pragma once

namespace reading {
class Value;
class Document;
} // namespace reading
