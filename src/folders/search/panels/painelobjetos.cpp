/*
 * Builds the object criteria form, in which two lists depend on another one: object types follow
 * the chosen object, and real causes follow the chosen cause of action. The dependent lists carry
 * a regra function that reads the other list when it runs, so no copy of the choice has to be kept
 * up to date. The two cause rows start hidden and without a query; mostraCausas decides whether
 * they appear and loads them. preenche copies the state of all the lists and texts into the
 * criteria.
 */
#include "folders/search/panels/painelobjetos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/contadores.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace lavrix::folders {

namespace {

// Active causes only, without those whose code ends in a dot: a code "1.2." is left out and
// "1.2.1" stays. The constants are kept apart from the constructor because mostraCausas loads them
// from two branches.
const QString kCausasPedirPesquisa = QStringLiteral("SELECT Id_Causa_Pedir, Descricao FROM Rirod_Causa_Pedir "
                                            "WHERE Status = 1 AND Cod_Causa_Pedir NOT LIKE '%.' ORDER BY Descricao");
const QString kCausasReaisPesquisa = QStringLiteral("SELECT Id_Causa_Real, Descricao FROM Rirod_Causa_Real "
                                            "WHERE Status = 1 AND Cod_Causa_Real NOT LIKE '%.' ORDER BY Descricao");

} // namespace

PainelObjetos::PainelObjetos(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsObjetos"));
    fp::Formulario f(p);
    // Makes the clear button of a list and returns it, so that it can go straight into a row or be
    // kept for hiding. The handler holds the list pointer by value, so the list must already be
    // created when this is called; assigning the member afterwards would not reach the button.
    auto limpa = [p, this](const char* nome, ListaPesquisa* l) {
        QToolButton* b = fp::botao(p, nome, QStringLiteral("X"), QStringLiteral("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [l] { l->limpa(); });
        return b;
    };
    // The code is appended to the caption, which tells apart objects with the same description:
    // "Horas extras" with code 12 reads "Horas extras - 12".
    cbxObjeto = fp::lista(p, "cbxObjeto", QStringLiteral("SELECT Codigo, Descricao || ' - ' || Codigo FROM Rirod_Objeto ORDER BY Descricao"),
                      "objeto");
    f.linha(QStringLiteral("Objeto"), cbxObjeto, {limpa("btnLimpaObjeto", cbxObjeto)});
    cbxTipoObjeto = fp::lista(p, "cbxTipoObjeto", QStringLiteral("SELECT * FROM Rirod_TipoObjeto"));
    f.linha(QStringLiteral("Tipo de Objeto"), cbxTipoObjeto, {limpa("btnLimpaTipoObjeto", cbxTipoObjeto)});
    cbxObjTribunal = fp::lista(p, "cbxObjTribunal", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao"), "tribunal");
    f.linha(QStringLiteral("Tribunal / local"), cbxObjTribunal, {limpa("btnLimpaObjTribunal", cbxObjTribunal)});
    cbxObjDecisao = fp::lista(p, "cbxObjDecisao", QStringLiteral("SELECT * FROM Rirod_Mov_Decisao"));
    f.linha(QStringLiteral("Decisão"), cbxObjDecisao, {limpa("btnLimpaObjDecisao", cbxObjDecisao)});
    cbxObjPerda = fp::lista(p, "cbxObjPerda", QStringLiteral("SELECT Codigo, Codigo FROM Rirod_P_Sucesso"), "possibilidade_perda");
    f.linha(QStringLiteral("Possibilidade de perda"), cbxObjPerda, {limpa("btnLimpaObjPerda", cbxObjPerda)});
    // Named as the component rules know them; hidden until mostraCausas.
    cbxCausaPedir = fp::lista(p, "DBL_CausaPedir_Pesquisa", QString(), "causa_pedir");
    auto* lcp = limpa("btnLimpaCausaPedir", cbxCausaPedir);
    auto* rcp = f.linha(QStringLiteral("Causa de Pedir"), cbxCausaPedir, {lcp});
    cbxCausaReal = fp::lista(p, "DBL_CausaReal_Pesquisa", QString(), "causa_real");
    auto* lcr = limpa("btnLimpaCausaReal", cbxCausaReal);
    auto* rcr = f.linha(QStringLiteral("Causa Real"), cbxCausaReal, {lcr});
    // Caption, list and clear button are kept together because a row has to appear and vanish as a
    // whole; hiding only the list would leave its caption and button behind.
    m_causaPedir = {rcp, cbxCausaPedir, lcp};
    m_causaReal = {rcr, cbxCausaReal, lcr};
    for (QWidget* w : m_causaPedir + m_causaReal) w->hide();
    edtObjetoDescritivo = fp::caixa(p, "edtObjetoDescritivo");
    f.linha(QStringLiteral("Objeto (Descritivo) que contenha"), edtObjetoDescritivo);
    memObjDescricao = fp::memo(p, "memObjDescricao");
    f.linha(QStringLiteral("Descrição que contenha:"), memObjDescricao);
    edtCda = fp::caixa(p, "edtCda");
    f.linha(QStringLiteral("CDA"), edtCda);
    f.fim();

    // Object types: with an object chosen, the types linked to it and the
    // types linked to no object (group codes left out).
    cbxTipoObjeto->regra = [this]() -> std::optional<QStringList> {
        const QString objeto = cbxObjeto->codigo();
        // Without an object the rule returns nullopt, which differs from an empty list: the latter
        // is a result that holds no type at all.
        if (objeto.isEmpty()) return std::nullopt;
        // If type A is linked to the chosen object, B only to another object, C to none, and D has
        // the code "3.", the result is A and C. The object goes in as a bound parameter, not as
        // part of the SQL text.
        return fp::valoresDe(QStringLiteral("SELECT T.codigo FROM Rirod_TipoObjeto T WHERE T.codigo NOT LIKE '%.' AND "
                                        "(T.codigo IN (SELECT L.cod_tipoobjeto FROM Rirod_Objeto_TipoObj L WHERE L.cod_objeto = :o) "
                                        "OR NOT EXISTS (SELECT 1 FROM Rirod_Objeto_TipoObj L WHERE L.cod_tipoobjeto = T.codigo))"),
                         {{QStringLiteral("o"), objeto}});
    };

    // Real causes: those of the chosen cause of action, within the rule.
    cbxCausaReal->regra = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("causa_real");
        const QVariant causa = cbxCausaPedir->chave();
        // An invalid, null or blank key all count as no cause of action chosen, and then the
        // profile rule applies alone. Otherwise the associated causes are combined with it.
        if (!causa.isValid() || causa.isNull() || causa.toString().isEmpty()) return perfil;
        return fp::ambos(fp::valoresDe(QStringLiteral("SELECT Id_Causa_Real FROM Rirod_CausaPedir_CausaReal_Assoc "
                                              "WHERE Id_Causa_Pedir = :c"),
                               {{QStringLiteral("c"), causa}}),
                     perfil);
    };
}

void PainelObjetos::mostraCausas()
{
    // While component rules are being edited both are shown and enabled, so
    // that they can be given rules. Otherwise they belong to the new objects
    // module, where each follows its component rule.
    if (core::ModoEdicaoPermissoes) {
        // Enabling comes on top of showing here, since a row may have been disabled before and
        // would then be visible but unusable.
        for (QWidget* w : m_causaPedir + m_causaReal) {
            w->setVisible(true);
            w->setEnabled(true);
        }
        cbxCausaPedir->carrega(kCausasPedirPesquisa);
        cbxCausaReal->carrega(kCausasReaisPesquisa);
        return;
    }
    const bool modulo = core::datamGer().LeParametroLogico(QStringLiteral("HabilitaNovoModuloOBjetos"));
    // With the module parameter off, the && stops before the component rule is asked and both rows
    // are hidden. With it on, each row is decided separately, so one may show without the other.
    const bool pedir = modulo && core::ComponenteVisivel(QStringLiteral("DBL_CausaPedir_Pesquisa"));
    const bool real = modulo && core::ComponenteVisivel(QStringLiteral("DBL_CausaReal_Pesquisa"));
    for (QWidget* w : m_causaPedir) w->setVisible(pedir);
    for (QWidget* w : m_causaReal) w->setVisible(real);
    // A row that stays hidden is not loaded, which saves its query.
    if (pedir) cbxCausaPedir->carrega(kCausasPedirPesquisa);
    if (real) cbxCausaReal->carrega(kCausasReaisPesquisa);
}

void PainelObjetos::preenche(CriteriosPesquisa& c) const
{
    c.objeto = cbxObjeto->codigo();
    // Object type and the two causes are taken through chave, the other lists through codigo. The
    // cause rows are read whether they are shown or not.
    c.tipoObjeto = cbxTipoObjeto->chave();
    c.objTribunal = cbxObjTribunal->codigo();
    c.objDecisao = cbxObjDecisao->codigo();
    c.objPerda = cbxObjPerda->codigo();
    c.causaPedir = cbxCausaPedir->chave();
    c.causaReal = cbxCausaReal->chave();
    c.objetoDescritivo = edtObjetoDescritivo->text();
    c.objDescricao = memObjDescricao->toPlainText();
    c.cda = edtCda->text();
}

} // namespace lavrix::folders
