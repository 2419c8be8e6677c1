/*
 * Applies an exchange rate to listed receivables and turns the list into the result handed on.
 * AtualizaCambioNF changes the rows in place, asking or warning the user as it goes, and
 * ResultadoCambioNF later copies every row, changed or not.
 */
#include "invoices/rules/cambionf.h"

#include "platform/ui/prompt.h"

#include "platform/text/texthelpers.h"

namespace lavrix::invoices {

using text::s;

namespace {

bool baixadaCambioNF(const LinhaCambioNF& l) { return l.status == 3 || l.status == 4; }

void avisaBaixadaCambioNF(const LinhaCambioNF& l)
{
    ui::warning(s("A CPR ") + l.numDoc + s(" já foi baixada ou baixada parcialmente !"));
}

void aplicaLinhaCambioNF(LinhaCambioNF& l, const QDate& data, Currency taxa, Currency novoValor)
{
    l.dataCambio = data;
    l.taxa = taxa;
    l.novoValor = novoValor;
}
} // namespace

Currency ConverteCambioNF(Currency valor, Currency taxa) { return (valor * taxa).rounded(4); }

bool AtualizaCambioNF(std::vector<LinhaCambioNF>& linhas, int selecionada, const QDate& data, Currency taxa)
{
    // An index outside the list is the only case that returns false; a refused conversion also
    // returns true, after its warning.
    if (selecionada < 0 || selecionada >= int(linhas.size())) return false;
    const QString moeda = linhas[size_t(selecionada)].moeda;
    // The count includes the selected row, so 2 means at least one other row shares its currency.
    int mesmaMoeda = 0;
    for (const LinhaCambioNF& l : linhas)
        if (l.moeda == moeda) ++mesmaMoeda;
    bool todas = false;
    if (mesmaMoeda >= 2)
        todas = ui::confirm(s("Foi identificado mais de uma CPR com a moeda ") + moeda + s(".") + s("\r") +
                                s("Deseja aplicar o câmbio para todas as CPR ?"),
                            s("Moeda"), ui::PromptKind::Warning);
    const bool reais = moeda.trimmed() == s("R$");
    if (todas && !reais) {
        for (LinhaCambioNF& l : linhas) {
            if (baixadaCambioNF(l)) {
                avisaBaixadaCambioNF(l);
                return true;
            }
            // The product is rounded to four decimals and then to two: 10.50 at 5.1234 gives
            // 53.7957, stored as 53.80.
            if (l.moeda == moeda) aplicaLinhaCambioNF(l, data, taxa, ConverteCambioNF(l.valor, taxa).rounded(2));
        }
        return true;
    }
    if (reais) {
        ui::warning(s("Não é possível converter moeda nacional (R$)."));
        return true;
    }
    LinhaCambioNF& l = linhas[size_t(selecionada)];
    if (baixadaCambioNF(l)) {
        avisaBaixadaCambioNF(l);
        return true;
    }
    // With a rate of zero or less the row takes the date and rate but keeps its previous value.
    aplicaLinhaCambioNF(l, data, taxa, taxa > Currency() ? ConverteCambioNF(l.valor, taxa).rounded(2) : l.novoValor);
    return true;
}

TCambioNF ResultadoCambioNF(const std::vector<LinhaCambioNF>& linhas)
{
    TCambioNF r;
    for (const LinhaCambioNF& l : linhas) {
        CambioNF c;
        c.cprIdent = l.cprIdent;
        c.moeda = l.moeda;
        // A row without a valid exchange date gets today's; the time is midnight in both cases.
        c.data = QDateTime(l.dataCambio.isValid() ? l.dataCambio : QDate::currentDate(), QTime(0, 0));
        c.taxa = l.taxa;
        c.valor = l.novoValor;
        r.push_back(c);
    }
    return r;
}

bool TeclaAceitaCambioNF(int tecla, const QString& texto)
{
    // The control keys are accepted first because their text is not a digit or comma.
    if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return true;
    return texto.size() == 1 && (texto.at(0).isDigit() || texto.at(0) == QLatin1Char(','));
}

} // namespace lavrix::invoices
