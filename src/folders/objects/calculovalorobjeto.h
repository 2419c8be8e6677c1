#pragma once
// The amounts of an object value entry (Rirod_Objetos_Valores): the
// principal corrected by an index, the interest on it, the fine with its own
// correction and the interest on the fine. One library computes them for
// the entries dialog's previews, the recompute that stores them, the objects
// grid and the folder sums, so all agree to the cent on both engines.
//
// Rules shared by the routines:
//  - End: the object's end of correction when set and not after the date of
//    the calculation, otherwise the date of the calculation (missing: today).
//  - Month count from a start to the end: with IGPMCalcCid and a listed
//    index ("IGPM", "IGP-M", "IGPDI", "INPC", "IPCA", "IPCAE", "IPCBR",
//    "IPCSP") the calendar months from the start's month to the end's plus
//    1; otherwise those months - day(start) / days of the start's month +
//    day(end) / days of the end's month. A start after the end, or none,
//    counts 0.
//  - Index correction: the CorrigeValorMoeda contract (index + "--", no
//    interest of the index added), rounded to 2 decimals; the amount itself
//    when a date or the index is missing, the amount is 0 or the index has
//    no value to apply.
//  - A divisor of 0 gives 0; percentages that are NULL count as 0, except in
//    CalculaJurosTipoPeriodo, where a NULL % counts as 1.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace lavrix::folders {

// The two settings every routine takes (Rirod_Parametros, "V" = on).
struct AjustesCalculoObjeto {
    bool correcaoAutomatica = false; // CorrecaoAutomatica
    bool igpmCalcCid = false;        // IGPMCalcCid
};
AjustesCalculoObjeto LeAjustesCalculoObjeto(db::Database& db);

// The interest rule of an index (Rirod_Moeda).
struct RegraJurosIndice {
    int correcao = 0; // Correcao: 0 none, 1 simple, 2 compound
    int periodo = 0;  // Periodo_correcao: 0 daily, 1 monthly, 2 yearly, 3 pro rata
};

// Where the routines read the indices.
class FonteIndices {
public:
    virtual ~FonteIndices() = default;
    // The amount corrected by the index (its symbol, optionally followed by
    // "--": without the index's own interest) from `de` to `ate`; nullopt
    // when the index has no value to apply.
    virtual std::optional<Currency> corrige(const QDate& de, const QDate& ate, const QString& indice, Currency valor) = 0;
    // The last date that has a value of the index; invalid when none.
    virtual QDate ultimaData(const QString& indice) = 0;
    // The index's interest rule (none for an unregistered index).
    virtual RegraJurosIndice regra(const QString& indice) = 0;
};

// The indices of a database (Rirod_Moeda, Rirod_ValorMoeda): the installed
// monetary correction when there is one, otherwise the correction of the
// money rules (core/money/valormoeda.h) over this database. Registry rows,
// last dates and corrections are read once per instance.
class FonteIndicesBanco final : public FonteIndices {
public:
    explicit FonteIndicesBanco(db::Database db);
    std::optional<Currency> corrige(const QDate& de, const QDate& ate, const QString& indice, Currency valor) override;
    QDate ultimaData(const QString& indice) override;
    RegraJurosIndice regra(const QString& indice) override;

private:
    db::Database m_db;
    QHash<QString, RegraJurosIndice> m_regras; // by folded symbol
    bool m_regrasLidas = false;
    QHash<QString, QDate> m_ultimas;
    QHash<QString, std::optional<Currency>> m_correcoes;
};

// The inputs of one entry (a row of the recompute's data, or the entry the
// dialog is editing).
struct DadosValorObjeto {
    Currency principal;
    QString indice;                    // Simbolo of Rirod_Moeda; empty: none
    QString concat = QStringLiteral("--");
    QDate dtCorrecao;                  // dt_correcao
    QDate dtJuros;                     // dt_juros
    QDate dtMulta;                     // Dt_Multa
    QDate dtJurosMulta;                // DtJurosMulta
    QDate terminoCorrecao;             // the object's dt_termino_correcao
    QDate dataCalculo;                 // invalid: today
    std::optional<double> percMulta;          // perc_multa
    std::optional<double> percMesJuros;       // perc_mes_juros
    std::optional<double> percMesJurosMulta;  // PercMesJurosMulta
    bool jurosManual = false;                 // juros_manual
    RegraJurosIndice regra;                   // the index's Correcao and Periodo_correcao
    AjustesCalculoObjeto ajustes;
};

// The listed indices whose months count whole with IGPMCalcCid.
bool IndiceMesCheio(const QString& indice);
// The end of the calculation (see above).
QDate DataFinalCalculo(const QDate& terminoCorrecao, const QDate& dataCalculo);
// The month count from `inicio` to `fim` (see above).
double ContaMesesJuros(const QDate& inicio, const QDate& fim, const QString& indice, bool igpmCalcCid);

// Rounded to 2 decimals, halves away from zero (after dropping the binary
// noise of the computation beyond 8 decimals).
Currency Arredonda2(long double valor);
double ArredondaPercentual2(long double valor);

// The corrected principal (ApuraVlrCorrecaoObj): 0 without an index or
// with principal 0; with both settings on the end is limited to the index's
// last date; from dtCorrecao (missing: today).
Currency ApuraVlrCorrecaoObj(const DadosValorObjeto& d, FonteIndices& indices);
// The fine (ApuraVlrMultaObj): principal x % / 100 without a fine date,
// else the principal corrected from the fine date x % / 100.
Currency ApuraVlrMultaObj(const DadosValorObjeto& d, FonteIndices& indices);
// The interest on the principal (ApuraVlrJurosObj): manual, corrected / 100
// x monthly % x month count from dtJuros; otherwise the index's own rule
// (CalculaJurosTipoPeriodo with Correcao - 1 and Periodo_correcao). 0 while
// the corrected principal is not above 0.
Currency ApuraVlrJurosObj(const DadosValorObjeto& d, FonteIndices& indices);
// Interest by type (0 simple, 1 compound; others 0) and period (0 daily,
// 1 monthly, 2 yearly: calendar boundaries crossed; 3 pro rata: fractional
// months) at % per period over base, rounded to 2 decimals.
Currency CalculaJurosTipoPeriodo(const QDate& inicio, const QDate& fim, int tipo, int periodo,
                                 std::optional<double> percentual, long double base);
// The interest on the fine (ApuraVlrJurosMultaObj): 0 unless the monthly %
// on the fine is above 0; fine / 100 x monthly % x month count from
// dtJurosMulta (not rounded).
long double ApuraVlrJurosMultaObj(const DadosValorObjeto& d, FonteIndices& indices);
// The accumulated interest % on the fine (ApuraPercJurosMultaObj), rounded
// to 2 decimals; 0 unless the monthly % is above 0 and the fine above 0.
double ApuraPercJurosMultaObj(const DadosValorObjeto& d, FonteIndices& indices);

// Everything the recompute stores for one entry.
struct ValoresCalculadosObjeto {
    Currency principal;       // valor
    Currency correcao;        // valor_correcao: the corrected principal
    Currency juros;           // valor_juros (2 decimals)
    double percJuros = 0;     // perc_juros (2 decimals): juros / correcao x 100
    Currency multa;           // valor_multa
    Currency jurosMulta;      // ValorJurosMulta (2 decimals)
    double percJurosMulta = 0; // PercJurosMulta
    Currency total;           // valor_corrigido: correcao + juros + multa + jurosMulta as stored
};
ValoresCalculadosObjeto CalculaValoresObjeto(const DadosValorObjeto& d, FonteIndices& indices);

// --- The stored entries ----------------------------------------------------

// The seven value kinds that are columns of Rirod_ObjetosMov, in the order
// of their number in the folder sums (1 ValorObj ... 7 ValorAcordaoObj):
// ValorObj, ValorPObj, ValorCond_O, ValorFinal_O, ValorPObj_Atual,
// ValorSetencaObj, ValorAcordaoObj.
const QStringList& TiposValorObjeto();
// The list's spelling of a kind that is an object column; empty otherwise.
QString ColunaTipoValor(const QString& objetoCampo);

// One entry with its inputs (the data of VW_DadosParaCalculoValoresObjetos):
// the principal of a kind linked to an object column is that column's value
// (NULL as 0), otherwise the entry's own valor.
struct EntradaCalculoObjeto {
    int idEntrada = 0;    // OV_Id
    int idObjetoMov = 0;  // ObjetoMov_Id
    QString pasta;        // Codigo_Comp of the object
    QString objetoCampo;  // objeto_campo
    DadosValorObjeto dados;
    // Read by the formulas and the fees, not by the routines.
    std::optional<double> percInss, percHonorario, valorLivre1, valorLivre2;
};
// The entries of one object (idObjetoMov > 0) or of one folder (pasta not
// blank), both when both are given, in OV_Id order, with the settings and
// the index rules filled in and today (or `dataCalculo`) as the date.
std::vector<EntradaCalculoObjeto> DadosParaCalculoValoresObjetos(db::Database& db, int idObjetoMov, const QString& pasta,
                                                                 FonteIndices& indices, const QDate& dataCalculo = {});

// The recompute of the stored amounts (SP_AjustaValorObjetosComFuncoes):
// every entry of the object or of the folder gets valor, perc_juros,
// valor_juros, valor_correcao, valor_corrigido, valor_multa,
// PercJurosMulta and ValorJurosMulta, in one transaction; the fine %, the
// dates and the monthly percentages stay as stored. Returns the number of
// entries written.
int AjustaValorObjetosComFuncoes(db::Database& db, int idObjetoMov, const QString& pasta, const QDate& hoje = {});

// Installs the recompute as core::RecalculoValorObjetos (over the program's
// database).
void InstalaRecalculoValorObjetos();

// --- Configuration of the entries (Rirod_Objetos_Valores_Config) ----------

struct ConfigValoresObjeto {
    QString campoCalcInss = QStringLiteral("valor_corrigido");      // a base column
    QString campoCalcHonorario = QStringLiteral("valor_corrigido"); // a base column
    QString formulas[4];                                            // formula_calc_1 .. 4
    // Formula n (1..4) is empty in some configuration row: its results are
    // 0.00 in every row.
    bool formulaVazia[4] = {true, true, true, true};
};
// The first row (the defaults when there is none). A base that is not a
// base column reads as "valor_corrigido".
ConfigValoresObjeto LeConfigValoresObjeto(db::Database& db);
// Deletes every configuration row and inserts this one, in one transaction.
void GravaConfigValoresObjeto(db::Database& db, const ConfigValoresObjeto& config);

// INSS or fees over a base value: base x % / 100 when both are above 0,
// else 0.
double ValorSobreBase(std::optional<double> base, std::optional<double> percentual);

// The columns of the formula-field list for one entry with its computed
// amounts (a NULL percentage or free value stays NULL).
QVariantHash ColunasFormulaObjeto(const EntradaCalculoObjeto& entrada, const ValoresCalculadosObjeto& valores);
// The row a formula reads for one entry: its columns (names compared
// without regard to case; a stored row of Rirod_Objetos_Valores will do)
// plus valor_inss and valor_honorario on the configured bases.
QVariantHash LinhaFormulaObjeto(QVariantHash colunas, const ConfigValoresObjeto& config);

struct FormulasObjetoArvores;

// The four formulas of a configuration, parsed once for a screen's rows. A
// formula that does not parse is never evaluated: its results stay empty.
class FormulasObjeto {
public:
    FormulasObjeto() = default;
    explicit FormulasObjeto(const ConfigValoresObjeto& config);
    // Formula n (1..4) over one entry row (LinhaFormulaObjeto): 0 while it
    // is empty in some configuration row; nullopt when it does not parse,
    // reads a NULL column or divides by 0.
    std::optional<double> avalia(int n, const QVariantHash& linha) const;
    // The numbers (1..4) of the formulas that do not parse, ascending.
    QList<int> recusadas() const;
    // Why formula n was refused; empty when it parses.
    QString motivo(int n) const;

private:
    QString m_motivos[4];
    std::shared_ptr<const FormulasObjetoArvores> m_arvores;
    bool m_vazia[4] = {true, true, true, true};
};
// "Erro ao executar a fórmula de número " + n + a line break + the reason.
QString TextoErroFormula(int n, const QString& motivo);

// --- Folder-level functions -------------------------------------------------

// The corrected value of a percentage object at a date
// (ValorCorrigidoObjPercent): the sum over its links (Rirod_VinculoObj with
// the object as destination) of the origin's ValorObj corrected from its
// Dt_RefValor by its Moeda_Correcao (up to the index's last date when
// CorrecaoAutomatica is on, else up to `data`), times the object's
// Percentual / 100; nullopt when the object has no link.
std::optional<Currency> ValorCorrigidoObjPercent(db::Database& db, int idObjetoMov, const QDate& data);
std::optional<Currency> ValorCorrigidoObjPercent(db::Database& db, int idObjetoMov, const QDate& data,
                                                 FonteIndices& indices);

// The corrected value of a value object (ValorPercent 0): ValorObj
// corrected by its index from Dt_RefValor up to `ate`, or, with
// CorrecaoAutomatica, up to the index's latest value; the amount itself when
// a date or the index is missing, the amount is 0 or the index has no value
// to apply.
Currency CorrigeValorObjeto(FonteIndices& indices, const QString& indice, const QDate& referencia, Currency valor,
                            const QDate& ate, bool correcaoAutomatica);

// The corrected value of an object as the objects grid shows it
// (ValorObjCorrigido): a value object's ValorObj corrected from its
// Dt_RefValor by its Moeda_Correcao up to the index's last date when
// CorrecaoAutomatica is on (else up to `data`), by the CorrigeValorMoeda
// contract; a percentage object's (ValorPercent not 0)
// ValorCorrigidoObjPercent at `data`. nullopt for a percentage object
// without links and for an object that does not exist.
std::optional<Currency> ValorObjCorrigido(db::Database& db, int idObjetoMov, const QDate& data, FonteIndices& indices);

// The folder's corrected sum of a value kind (1 ValorObj, 2 ValorPObj,
// 3 ValorCond_O, 4 ValorFinal_O, 5 ValorPObj_Atual, 6 ValorSetencaObj,
// 7 ValorAcordaoObj) at a date (ApuraValorCorrigidoMaisHonorariosObjetos):
// over the folder's entries of the kind, corrected + interest + fine +
// interest on the fine + fees (on the configured fee base), each computed
// up to the date. 0 unless UsaValoresObjetoDet is on, and for any other
// kind.
Currency ApuraValorCorrigidoMaisHonorariosObjetos(db::Database& db, const QString& pasta, int tipo, const QDate& data);

} // namespace lavrix::folders
