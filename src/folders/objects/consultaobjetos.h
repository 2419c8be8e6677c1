#pragma once
// The object query of the "Objetos" tab: the folder's objects with, for each
// of the seven value kinds, the detail of its value entry (correction,
// interest, fine, INSS and fees), the results of the four installation-wide
// formulas and the corrected value of each object.
//
// The statement is fixed text: its identifiers come from the kinds table
// below and the bound parameters carry the folder and, under Marvik, the
// current lawsuit. The INSS and fee bases and the formulas of the
// configuration are never pasted into it: the bases are names of the fixed
// base-column list and the formulas are parsed trees evaluated in C++ over
// each row's columns of the kind.
#include "folders/objects/calculovalorobjeto.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lavrix::folders {

// One value kind of an object (an amount column of Rirod_ObjetosMov).
struct TipoValorGrade {
    const char* campo;   // objeto_campo of its entries and the object's column
    const char* alias;   // alias of its entry in the statement
    const char* prefixo; // prefix of its detail columns
    const char* sufixo;  // suffix of its formula columns
    const char* rotulo;  // the kind in the display labels ("Det.Provável")
    const char* nome;    // the kind in the formula labels ("Provável")
};
const std::array<TipoValorGrade, 7>& TiposValorGrade();
// The kind of an objeto_campo; nullptr for any other text.
const TipoValorGrade* TipoValorGradePorCampo(const QString& campo);

// The value columns of the object query beyond the object's own: per kind
// its amount, the entry's details, INSS and fees, then the 28 formula
// results; each with its display label and mask.
struct ColunaValorGrade {
    QString campo;
    QString legenda;
    QString mascara;
};
const QList<ColunaValorGrade>& ColunasValorGrade();

// The installation's configuration as the grid uses it: read once, at the
// first opening of the object query of a screen, each formula parsed.
class ConfigGradeValores {
public:
    static ConfigGradeValores le(db::Database& db);

    const ConfigValoresObjeto& config() const { return m_config; }
    const FormulasObjeto& formulas() const { return m_formulas; }
    // Formula n (1-4) over one entry row (formula columns by name); 0.00
    // while any configuration row holds it empty; null when it is refused,
    // a column it reads is empty or a divisor is 0.
    QVariant avalia(int n, const QVariantHash& linha) const;

private:
    ConfigValoresObjeto m_config;
    FormulasObjeto m_formulas;
};

// The statement of the object query (":pasta", and ":D_Codigo" when the
// current lawsuit narrows it).
QString SqlConsultaObjetos(bool porProcesso);

// Display labels and formats of the detail columns, made non-writable, and
// the calculated columns: INSS and fees per kind, the 28 formula results,
// ValorObjCorrigido and Diferenca. The configuration is read through the
// getter at each evaluation, so the grid shows what the screen holds.
// Fields are added before the first open.
class ColunasConsultaObjetos {
public:
    explicit ColunasConsultaObjetos(db::RecordSet& rs);
    // The configuration in force (the screen keeps the first one read).
    void defineConfig(const ConfigGradeValores* config) { m_config = config; }
    // Labels, formats and non-writable flags of the columns of the last
    // open; the corrected values are computed again at the next read.
    void aposAbrir();

    // The object's value corrected as the grid shows it (ValorObjCorrigido).
    std::optional<Currency> valorCorrigido(const db::RecordView& r) const;

private:
    QVariant inss(const db::RecordView& r, const TipoValorGrade& t, bool honorario) const;
    QVariant formula(const db::RecordView& r, const TipoValorGrade& t, int n) const;
    // The formula columns of one kind in a row ("valor": the object's own
    // amount of the kind).
    QVariantHash linhaFormula(const db::RecordView& r, const TipoValorGrade& t) const;

    db::RecordSet& m_rs;
    const ConfigGradeValores* m_config = nullptr;
    mutable QHash<QString, std::optional<Currency>> m_corrigidos;
};


} // namespace lavrix::folders
