#pragma once
// The other parties of a folder as text: how the memo OutraParte grows when
// a registered party is added and shrinks when one is taken out, and which
// cost sectors ask for the coded other party (the registry row of a coded
// party is read by folders/data/partespasta.h).
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::folders {

// Kind of party appended as a co-litigant ("litisconsorte").
inline constexpr int kTipoLitisconsorte = 10;

// A party of the registry as the memo rules need it.
struct ParteEscolhida {
    QString descricao;
    QString codigo; // taxpayer number or code; may be blank
    int tipo = 0;   // TipoOutraParte
};

// The memo after adding the party: entries joined by ", ", each the trimmed
// description and, when the code is not blank, its fixed print form; a
// co-litigant is appended after " LITISCONSORTE: " without a separator.
QString AdicionaOutraParte(const QString& memo, const ParteEscolhida& parte);

// The memo after taking out the chosen party (its description, case ignored,
// and its formatted code): double blanks collapsed and a trailing ","
// dropped.
QString RetiraOutraParte(const QString& memo, const QString& descricao, const QString& codigo);

// The memo after taking out its last entry (no party chosen): the text
// before the last ","; null (nullopt) when the memo holds no ",".
std::optional<QString> RetiraUltimaOutraParte(const QString& memo);

// Whether the folders of that sector name their other party by code: the
// settings list SetorOutraParte ("01;02;") holds the sector, or is "*"
// (every sector).
bool SetorOutraParteCodificado(const QString& setor, const QString& setorOutraParte);

// The memo of a coded other party, from its registry row (columns in lower
// case): code, description, birth, identity card with its issue date and
// issuer, parents, address and telephone, dates as dd/MM/yyyy.
QString TextoOutraParteCadastrada(const QHash<QString, QVariant>& linha);

} // namespace lavrix::folders
