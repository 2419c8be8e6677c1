#pragma once
// The rules of the multiple apportionment of a payable/receivable or of a
// payment ("Rateios"): the line's shown percentage and gross value, the
// totals, the linked editing of net value, gross value and percentage (the
// line that completes the whole takes every difference), the typed-number
// texts, the lines a formula yields, the checks on closing and the rescaling
// of stored lines to a new value. Amounts are lavrix::Currency (four
// decimals); nothing here reads the database or shows a window.
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

// What is apportioned: a record (modo 0) or a payment (modo 1).
struct OrigemRateio {
    int modo = 0;
    int id = 0;
    QString tipo;          // "P" or "R"
    QString cliente;
    QString setorPadrao;   // the origin's Centro
    QString moeda;
    QString textoConta;    // document type, "-" and number
    Currency liquido;      // Valor
    Currency bruto;        // Valor_Or of a record, Valor of a payment
    bool rateadoAoAbrir = false;
    bool pagamento() const { return modo == 1; }
    // The audit rows' file name.
    QString arquivoAuditoria() const;
};

// One stored line.
struct LinhaRateioCusteio {
    int id = 0;            // Ident_Rat; 0 before it is saved
    QString setor;
    QString unidade;
    QString tipoLan;
    int tipoCusteio = 0;   // 1 client, 2 folder, 3 lawyer, 4 contract; 0 none
    QString codCusteio;
    Currency valor;        // Valor_R
};

// "Cliente", "Pasta/Processo", "Pessoa (Advogado)", "Contrato"; empty for 0.
QString descricaoTipoCusteio(int tipo);

// The three linked amounts of a line.
struct ValoresLinha {
    Currency percentual;
    Currency liquido;
    Currency bruto;
    friend bool operator==(const ValoresLinha&, const ValoresLinha&) = default;
};

// The amounts a line was typed with while the screen is open, so a line
// keeps the exact percentage and gross value the user gave.
struct EntradaRateio {
    int id = 0;
    QString setor;
    ValoresLinha valores;
};

class TRateios {
public:
    const EntradaRateio* busca(int id) const;
    void grava(int id, const QString& setor, const ValoresLinha& valores);
    // A typed sector: recorded in the line's entry, created with the line's
    // current amounts when it has none.
    void defineSetor(int id, const QString& setor, const ValoresLinha& atuais);
    // The entry kept for a new line (id 0) takes the id the insert gave.
    void renumera(int de, int para);
    void remove(int id);
    void limpa() { m_entradas.clear(); }
    bool vazio() const { return m_entradas.isEmpty(); }
    int tamanho() const { return int(m_entradas.size()); }

private:
    QList<EntradaRateio> m_entradas;
};

// Percentage (Valor_R x 100 / net value, 0 on a zero net value) and gross
// value (percentage of the gross value) of a line, or the typed ones kept.
ValoresLinha valoresDaLinha(const OrigemRateio& origem, const LinhaRateioCusteio& linha, const TRateios& rateios);

// The totals of the saved lines: net as the stored sum rounded to two
// decimals, percentage and gross as sums of the lines' figures rounded to
// two decimals (gross 0 when the percentage is 0).
struct TotaisRateio {
    Currency percentual;
    Currency liquido;
    Currency bruto;
    bool completo() const { return percentual == Currency(100); }
};
TotaisRateio calculaTotais(const OrigemRateio& origem, const QList<LinhaRateioCusteio>& linhas,
                           const TRateios& rateios);
// The totals without one line's amounts (while it is edited).
TotaisRateio semALinha(TotaisRateio totais, const ValoresLinha& linha);
TotaisRateio comALinha(TotaisRateio totais, const ValoresLinha& linha);

// The three figures of "Total Rateado" and of "Total a Ratear", "#,##0.00".
struct TextosTotais {
    QString rateadoPercentual, rateadoBruto, rateadoLiquido;
    QString ratearPercentual, ratearBruto, ratearLiquido;
};
TextosTotais textosTotais(const OrigemRateio& origem, const TotaisRateio& totais);

// --- typed numbers ---

// A typed percentage or gross value: blanks trimmed, only digits and "-"
// kept, a "," or "." that is the second or third character from the end
// read as the decimal separator and any other one dropped. Nothing when it
// does not read as a number.
std::optional<Currency> lePercentualDigitado(const QString& texto);
// A percentage text with more than two digits after its last "," or ".".
bool percentualComMaisDeDuasCasas(const QString& texto);

inline constexpr const char* MsgPercentualCasas =
    "O percentual do rateio deve conter apenas duas casas decimais, verifique.";
inline constexpr const char* MsgPercentualInvalido = "Percentual digitado não é um número válido";
inline constexpr const char* MsgBrutoInvalido = "Valor Bruto digitado não é um número válido";

// --- linked editing; `outras` are the totals without the edited line ---

// The net value was left: nothing when it is the net value kept for the
// line; the completing line takes the remainder.
std::optional<ValoresLinha> aoSairLiquido(const OrigemRateio& origem, const TotaisRateio& outras, Currency liquido,
                                          const EntradaRateio* registrada);
// The percentage was left (already read): nothing when it is the kept one.
// exata: the line's exact percentage, used when the user left the field
// unchanged and the line already had one.
std::optional<ValoresLinha> aoSairPercentual(const OrigemRateio& origem, const TotaisRateio& outras,
                                             Currency digitado, bool alterado, Currency exata,
                                             const EntradaRateio* registrada);
// The gross value was left (already read).
std::optional<ValoresLinha> aoSairBruto(const OrigemRateio& origem, const TotaisRateio& outras, Currency bruto,
                                        const EntradaRateio* registrada);

// The amounts a line returns to when its edit is cancelled: its saved net,
// with percentage and gross from it, each rounded to two decimals.
ValoresLinha valoresCancelados(const OrigemRateio& origem, Currency liquidoGravado);

// --- formulas ---

struct DetalheFormula {
    QString setor, unidade, tipoLan;
    int tipoCusteio = 0;
    QString codCusteio;
    Currency percentual;
};
// One line per detail with Percentual / 100 x net value rounded to two
// decimals; the last line in the lines' order takes net value - sum.
QList<LinhaRateioCusteio> linhasDaFormula(const QList<DetalheFormula>& detalhes, Currency liquido);
// The lines' order: sector, unit, entry type, costing type and code.
void ordenaLinhas(QList<LinhaRateioCusteio>& linhas);

// --- closing ---

// "&OK" refuses lines whose sum is not the net value (both to two decimals).
inline constexpr const char* MsgOkNaoTotaliza =
    "A soma do(s) rateio(s) não totaliza em 100% em relação ao valor da CPR.";
bool okRecusado(bool temLinhas, Currency soma, Currency liquido);

enum class Fechamento { Aceito, Impossivel, PerguntaSemRateio };
inline constexpr const char* MsgFechamentoImpossivel =
    "Impossível continuar, a soma dos rateios não é igual ao valor da CPR.";
inline constexpr const char* MsgManterSemRateio = "Deseja realmente manter essa CPR sem rateio?";
// Every close: a zero sum on an origin that had no apportionment, the net
// value, or up to 0.01 below it is accepted.
Fechamento verificaFechamento(Currency soma, Currency liquido, bool rateadoAoAbrir);

// --- rescaling ---

// Each stored value becomes novo x (its share of the stored sum), rounded to
// two decimals by the retention rounding (modoRetencao as the parameter
// TruncRetencoesImpostos); the last value takes the difference to novo,
// whether short or over. Unchanged when the sum already is novo; all 0 when
// the stored sum is 0.
QList<Currency> recalculaValores(const QList<Currency>& valores, Currency novo, int modoRetencao);

// The share of a line in its origin (Valor_R x 100 / net value, 0 on zero)
// applied to another value, to four decimals.
Currency valorProporcional(Currency valorLinha, Currency valorOrigem, Currency valorDestino);

} // namespace lavrix::payables
