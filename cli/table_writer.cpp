#include "cli/table_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "cli/fixed_piece.h"
#include "cli/value_texts.h"
#include "numbers/numbers.h"
#include "report/captions.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using F = TResultField;

// The captions and their values line up in one column.
constexpr std::size_t CaptionWidth = 42;

constexpr std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A row's caption and the spaces after it, before its value.
std::string Row(std::string_view caption) {
    const std::size_t width = CharacterCount(caption);
    return std::string(caption) + std::string(width < CaptionWidth ? CaptionWidth - width : 1, ' ');
}

int FieldNumber(int caseNumber, F field) {
    return PublishedFieldNumber({caseNumber, field});
}

// The place of each field's value in the order of publication, by field number.
const std::array<std::size_t, LastResultField + 1> PublicationPlaces = [] {
    std::array<std::size_t, LastResultField + 1> places{};
    for (std::size_t i = 0; i < PublicationOrder.size(); ++i)
        places[static_cast<std::size_t>(PublishedFieldNumber(PublicationOrder[i]))] = i;
    return places;
}();

// What stands before each input's text, from the end of the one before: made once.
const std::array<std::string, InputCaptions.size()> InputOpenings = [] {
    std::array<std::string, InputCaptions.size()> openings;
    for (std::size_t i = 0; i < InputCaptions.size(); ++i)
        openings[i] =
            (i == 0 ? std::string(InputHeading) : std::string()) + '\n' + Row(InputCaptions[i]);
    return openings;
}();

// The rows after the inputs, as fixed texts and the texts of fields in turn.
class TResultText {
public:
    virtual void Fixed(std::string_view text) = 0;
    virtual void Field(int number) = 0;

protected:
    ~TResultText() = default;
};

using TShownFields = std::array<bool, LastResultField + 1>;

void WriteLoads(TResultText& text) {
    text.Fixed(ResultHeading);
    text.Fixed("\n");
    for (const auto& [field, caption] : LoadCaptions) {
        text.Fixed(Row(caption));
        text.Field(FieldNumber(0, field));
        text.Fixed("\n");
    }
}

void WriteCase(TResultText& text, const TShownFields& shown, int caseNumber) {
    const auto state = [&](std::string_view heading, F temperature, F load) {
        text.Fixed(heading);
        text.Fixed("  ");
        text.Fixed(StateLabel(caseNumber, temperature));
        text.Field(FieldNumber(caseNumber, temperature));
        text.Fixed(" ");
        text.Fixed(StateLabel(caseNumber, load));
        text.Field(FieldNumber(caseNumber, load));
        text.Fixed("\n");
    };
    text.Fixed("\n");
    state(FirstStateHeading(caseNumber), F::FirstTemperature, F::FirstLoad);
    state(SecondStateHeading(caseNumber), F::SecondTemperature, F::SecondLoad);
    if (shown[FieldNumber(caseNumber, F::K)]) {
        text.Fixed(EquationOpening);
        text.Field(FieldNumber(caseNumber, F::K));
        text.Fixed(EquationMiddle);
        text.Field(FieldNumber(caseNumber, F::B));
        text.Fixed(EquationClosing);
        text.Fixed("  ");
        text.Fixed(TensionLabel);
        text.Field(FieldNumber(caseNumber, F::H2));
        text.Fixed("\n");
    }
    const TDesignCase& design = DesignCases[caseNumber - 1];
    if (design.Sag && shown[FieldNumber(caseNumber, F::Sag)]) {
        text.Fixed(SagCaption(caseNumber));
        text.Fixed(" ");
        text.Field(FieldNumber(caseNumber, F::Sag));
        if (design.WireLength) {
            text.Fixed(WireLengthCaption);
            text.Fixed(" ");
            text.Field(FieldNumber(caseNumber, F::WireLength));
        }
        text.Fixed("\n");
    }
}

// Only the rows that the calculation reached.
void WriteResults(TResultText& text, const TShownFields& shown) {
    if (shown[FieldNumber(0, F::H1)])
        WriteLoads(text);
    for (int caseNumber = 1; caseNumber <= static_cast<int>(DesignCases.size()); ++caseNumber) {
        if (shown[FieldNumber(caseNumber, F::FirstTemperature)])
            WriteCase(text, shown, caseNumber);
    }
}

// The results appended as they are written, for a calculation that ended early.
class TAppendedResults : public TResultText {
public:
    TAppendedResults(std::string& text, const std::vector<TPublishedValue>& values,
                     const TShownFields& shown, char mark)
        : text_(text), values_(values), shown_(shown), mark_(mark) {}
    void Fixed(std::string_view text) override { text_ += text; }
    void Field(int number) override {
        // The values come in the order of publication, as far as the calculation reached.
        if (shown_[number])
            text_ += TNumberText(values_[PublicationPlaces[number]].value, mark_).View();
    }

private:
    std::string& text_;
    const std::vector<TPublishedValue>& values_;
    const TShownFields& shown_;
    char mark_;
};

// The results of a complete calculation, in whose text only the numbers change: the fixed
// text before each field's number, made once by writing the results with every field shown.
using TFixedText = TFixedPiece<256>;
struct TCompleteLayout {
    struct TPiece {
        TFixedText before;
        std::size_t value; // the place of the field's value in the order of publication
    };
    std::vector<TPiece> pieces;
    TFixedText closing;
    std::size_t bound = 0; // the most that the text can hold, with room for the fixed copies
};

class TLayoutRecorder : public TResultText {
public:
    explicit TLayoutRecorder(TCompleteLayout& layout) : layout_(layout) {}
    void Fixed(std::string_view text) override { pending_ += text; }
    void Field(int number) override {
        layout_.pieces.push_back({TFixedText(pending_), PublicationPlaces[number]});
        layout_.bound += pending_.size() + TNumberText::Capacity;
        pending_.clear();
    }
    void Close() {
        layout_.closing = TFixedText(pending_);
        layout_.bound += pending_.size() + TFixedText::Room;
    }

private:
    TCompleteLayout& layout_;
    std::string pending_;
};

const TCompleteLayout& CompleteLayout() {
    static const TCompleteLayout layout = [] {
        TCompleteLayout complete;
        TLayoutRecorder recorder(complete);
        TShownFields shown;
        shown.fill(true);
        WriteResults(recorder, shown);
        recorder.Close();
        return complete;
    }();
    return layout;
}

} // namespace

void TTableWriter::Write(const TCalculationRecord& record) {
    text_.clear();
    if (record.lineError) {
        // No texts to show: the line number tells which line of the batch it was.
        text_ += "line " + std::to_string(record.line) + ": " + ClosingMessage(record) + '\n';
        output_ << text_;
        return;
    }
    for (std::size_t i = 0; i < InputCaptions.size(); ++i) {
        text_ += InputOpenings[i];
        if (record.texts[i])
            AppendVisibleText(text_, *record.texts[i]);
    }
    text_ += '\n';
    if (record.Complete()) {
        WriteCompleteResults(record);
    } else {
        TShownFields shown{};
        for (const TPublishedValue& published : record.values)
            shown[FieldNumber(published.id.caseNumber, published.id.field)] = true;
        TAppendedResults results(text_, record.values, shown, mark_);
        WriteResults(results, shown);
        text_ += ClosingMessage(record) + '\n';
    }
    output_ << text_;
}

// The same text as written piece by piece, each fixed text and number copied whole into a
// buffer of a fixed size and the buffer appended once.
void TTableWriter::WriteCompleteResults(const TCalculationRecord& record) {
    const TCompleteLayout& layout = CompleteLayout();
    if (results_.size() < layout.bound)
        results_.resize(layout.bound);
    MakeValueTexts(texts_, record.values, mark_);
    char* out = results_.data();
    for (const TCompleteLayout::TPiece& piece : layout.pieces) {
        out = piece.before.CopyTo(out);
        const TNumberText& number = texts_[piece.value];
        std::memcpy(out, number.View().data(), TNumberText::Capacity);
        out += number.View().size();
    }
    out = layout.closing.CopyTo(out);
    text_.append(results_.data(), out);
}
