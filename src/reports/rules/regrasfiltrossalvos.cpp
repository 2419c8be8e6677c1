/*
 * Decides what a saved report filter stores and what of it may come back. On saving, sets of
 * control names per family settle which controls give a row and which radio groups keep their
 * index. On loading, a stored field or column is looked up in the catalogue of its view without
 * regard to case, and the catalogue's spelling replaces the stored one. Both loading functions
 * find the catalogue through catalogoDaVisaoFiltro, so a view it does not know lets no condition
 * or column back.
 */
#include "reports/rules/regrasfiltrossalvos.h"

#include "reports/data/catalogoestatistica.h"
#include "reports/data/catalogos.h"

#include <QRegularExpression>
#include <QSet>

namespace lavrix::reports {

namespace {

using core::FamiliaFiltro;

QSet<QString> conjuntoFiltro(std::initializer_list<const char*> nomes)
{
    QSet<QString> r;
    for (const char* n : nomes) r.insert(QString::fromLatin1(n));
    return r;
}

// The two statistics views are tried before the standard ones and bring their own field lists,
// though both catalogues are built as VisaoRelatorio::Pastas. An unknown view gives nullopt, which
// the callers treat as a catalogue without fields.
std::optional<Catalogo> catalogoDaVisaoFiltro(const QString& visao)
{
    // The statistics screen's folder view and deadlines.
    if (visao.compare(QLatin1String(kVisaoPastasEstatistica), Qt::CaseInsensitive) == 0)
        return Catalogo(VisaoRelatorio::Pastas, camposCatalogoPastasEstatistica());
    if (visao.compare(QLatin1String("Rirod_Agenda"), Qt::CaseInsensitive) == 0)
        return Catalogo(VisaoRelatorio::Pastas, camposCatalogoPrazosEstatistica());
    for (VisaoRelatorio v : visoesRelatorio())
        if (nomeVisao(v).compare(visao, Qt::CaseInsensitive) == 0) return catalogoPadrao(v);
    return std::nullopt;
}

} // namespace

bool FamiliaGuardaListas(FamiliaFiltro familia) { return familia != FamiliaFiltro::Financeiro; }

// The sets name what is left out, so a control added to a screen is stored unless its name is
// listed here. Class and name are compared exactly, case included.
bool ControleGravadoFiltro(FamiliaFiltro familia, const QString& tipo, const QString& nome)
{
    if (familia == FamiliaFiltro::Financeiro) {
        static const QSet<QString> edits = conjuntoFiltro({"edtTitulo"});
        static const QSet<QString> checks = conjuntoFiltro({"Checkirrf", "cbNaoMostraDesconto", "cbExcel"});
        static const QSet<QString> radios = conjuntoFiltro({"detalhes", "Subgroup"});
        if (tipo == QLatin1String("TEdit")) return !edits.contains(nome);
        if (tipo == QLatin1String("TCheckBox")) return !checks.contains(nome);
        if (tipo == QLatin1String("TRadioGroup")) return !radios.contains(nome);
        // Classes without a set in this family, combo boxes among them, are stored; list boxes are
        // refused, in line with FamiliaGuardaListas.
        return tipo != QLatin1String("TListBox");
    }
    static const QSet<QString> edits = conjuntoFiltro(
        {"C_valor", "c_v2", "edtValor1Mov", "edtValor2Mov", "edtValor1Obj", "edtValor2Obj", "edtValor1Dist", "edtValor2Dist"});
    static const QSet<QString> combos = conjuntoFiltro({"C_Campo", "C_oper", "cbxCampoMov", "cbxOperadorMov", "cbxCampoObj",
                                                        "cbxOperadorObj", "cbxCampoDist", "cbxOperadorDist"});
    static const QSet<QString> checks = conjuntoFiltro({"chbNao", "chbSimNaoMov", "chbSimNaoObj", "chbSimNaoDist"});
    static const QSet<QString> radios = conjuntoFiltro({"c_tipo", "rdgMov", "rdgObj", "rdgDist"});
    if (tipo == QLatin1String("TEdit")) return !edits.contains(nome);
    if (tipo == QLatin1String("TComboBox")) return !combos.contains(nome);
    if (tipo == QLatin1String("TCheckBox")) return !checks.contains(nome);
    if (tipo == QLatin1String("TRadioGroup")) return !radios.contains(nome);
    return true;
}

// Unlike the sets of ControleGravadoFiltro, these name what is kept, so a new radio group loses
// its index until it is added to the set of its family.
bool RadioGuardaIndiceFiltro(FamiliaFiltro familia, const QString& nome)
{
    static const QSet<QString> relatorios = conjuntoFiltro(
        {"rdgData", "rdgMovimentacoes", "rdgMovDatas", "rdmostrar", "rgusarprc", "cbmostramov", "rdgTipoObj1", "rMOSTRAoBJETO",
         "cbmostradist", "rdgTipoLitis1", "cbmostralitis", "rdgTipoNaocli1", "cbmostranaocliente", "RdMostraPrazos",
         "rgMostraProdutos", "rgMostraTrabalhista", "rgMostraPareceres", "rdgFiltroRelacionamento"});
    static const QSet<QString> variante = conjuntoFiltro({"rdgData", "rdgMovimentacoes", "rdgMovDatas"});
    static const QSet<QString> financeiro = conjuntoFiltro({"dataUse", "localgroup", "nacionalgroup"});
    switch (familia) {
    case FamiliaFiltro::Relatorios:
    case FamiliaFiltro::Estatistica: return relatorios.contains(nome);
    case FamiliaFiltro::Variante: return variante.contains(nome);
    case FamiliaFiltro::Financeiro: return financeiro.contains(nome);
    }
    return false;
}

QList<core::ListaFiltroDireto> ConfereFiltrosDiretos(const QList<core::ListaFiltroDireto>& lidas,
                                                     const QHash<QString, QString>& visaoDaLista)
{
    QList<core::ListaFiltroDireto> r;
    for (const core::ListaFiltroDireto& l : lidas) {
        const auto visao = visaoDaLista.constFind(l.nome);
        if (visao == visaoDaLista.cend()) continue;
        const std::optional<Catalogo> cat = catalogoDaVisaoFiltro(*visao);
        core::ListaFiltroDireto boa{l.nome, *visao, {}};
        for (const core::LinhaFiltroDireto& x : l.linhas) {
            if (x.tipo == core::LinhaFiltroDireto::Tipo::Condicao) {
                // Without a catalogue no field is found, so the conditions of that list are
                // dropped rather than let through unchecked.
                const CampoCatalogo* c = cat ? cat->campoSemCaixa(x.campo) : nullptr;
                if (!c || !c->filtroDireto()) continue;
                // The line is copied so that its field can take the catalogue's spelling while the
                // rest stays as read.
                core::LinhaFiltroDireto y = x;
                y.campo = c->nome;
                boa.linhas << y;
            } else {
                boa.linhas << x;
            }
        }
        // The list is returned even when no line is left, so its owner still finds an entry under
        // that name.
        r << boa;
    }
    return r;
}

std::optional<QString> ColunaCatalogoFiltro(const QString& visao, const QString& item)
{
    // Spaces may stand around each part and case does not matter: "convert(varchar (8000),
    // P.Campo)" and "CONVERT(varchar(8000),P.Campo)" both give "P.Campo".
    static const QRegularExpression convertido(
        QStringLiteral("^\\s*convert\\s*\\(\\s*varchar\\s*\\(\\s*8000\\s*\\)\\s*,\\s*(.*?)\\s*\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The anchors admit one column name with an optional alias before it and an optional direction
    // after it. A comma, a function call or a second column fails the match, and the item is
    // refused.
    static const QRegularExpression coluna(
        QStringLiteral("^\\s*(?:([A-Za-z_][A-Za-z0-9_]*)\\.)?([A-Za-z_][A-Za-z0-9_]*)(\\s+(?:ASC|DESC))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QString texto = item;
    if (const auto m = convertido.match(texto); m.hasMatch()) texto = m.captured(1);
    const auto m = coluna.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const std::optional<Catalogo> cat = catalogoDaVisaoFiltro(visao);
    const CampoCatalogo* c = cat ? cat->campoSemCaixa(m.captured(2)) : nullptr;
    if (!c) return std::nullopt;
    // When the catalogue spells the field Campo, "P.campo desc" comes back as "P.Campo DESC": the
    // alias as stored, the field from the catalogue, the direction in capitals.
    QString r = m.captured(1).isEmpty() ? c->nome : m.captured(1) + QLatin1Char('.') + c->nome;
    if (!m.captured(3).isEmpty()) r += QLatin1Char(' ') + m.captured(3).trimmed().toUpper();
    return r;
}

} // namespace lavrix::reports
