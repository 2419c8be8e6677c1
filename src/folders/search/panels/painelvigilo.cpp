/*
 * Builds the robot criteria page and copies its controls into CriteriosPesquisa through preenche.
 * The rule list and the "Sem regra Vigilo" box are tied: ticking the box empties the list. When
 * the list opens, the aposAbrir hook asks regraDaPasta, set from outside, for the folder's rule
 * and only highlights it, so the hook does not choose a criterion.
 */
#include "folders/search/panels/painelvigilo.h"

#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::folders {

PainelVigilo::PainelVigilo(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsVigilo"));
    fp::Formulario f(p);
    edtVigiloIni = fp::caixaData(p, "edtVigiloIni");
    edtVigiloFim = fp::caixaData(p, "edtVigiloFim");
    auto* limpaAt = fp::botao(p, "btnLimpaVigilo", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaAt, &QToolButton::clicked, this, [this] {
        edtVigiloIni->clear();
        edtVigiloFim->clear();
    });
    f.linha(QStringLiteral("Última Atualização"), fp::intervalo(p, edtVigiloIni, edtVigiloFim, limpaAt));
    cbxRegraVigilo = fp::lista(p, "cbxRegraVigilo", QStringLiteral("SELECT Codigo, nome_regra FROM Rirod_PluvoConfigRegra ORDER BY nome_regra"));
    // An invalid QVariant removes the dynamic property, so code looking for a tag finds none on
    // this list.
    cbxRegraVigilo->setProperty("tag", QVariant());
    auto* limpaRegra = fp::botao(p, "btnLimpaRegraVigilo", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaRegra, &QToolButton::clicked, this, [this] { cbxRegraVigilo->limpa(); });
    chkSemRegraVigilo = fp::caixaMarca(p, QStringLiteral("Sem regra Vigilo"), "chkSemRegraVigilo", 0);
    ui::conecta(chkSemRegraVigilo, &QCheckBox::toggled, this, [this](bool on) {
        // Asking for folders without a rule contradicts naming one, so the named rule goes;
        // unticking does not bring it back.
        if (on) cbxRegraVigilo->limpa();
    });
    f.linha(QStringLiteral("Regra Vigilo"), cbxRegraVigilo, {limpaRegra, chkSemRegraVigilo});
    chkNovasDistribuicoes = fp::caixaMarca(p, QStringLiteral("Pastas criadas por novas distribuições"), "chkNovasDistribuicoes", 0);
    f.sozinho(chkNovasDistribuicoes);
    edtCriacaoIni = fp::caixaData(p, "edtCriacaoIni");
    edtCriacaoFim = fp::caixaData(p, "edtCriacaoFim");
    auto* limpaCr = fp::botao(p, "btnLimpaCriacao", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaCr, &QToolButton::clicked, this, [this] {
        edtCriacaoIni->clear();
        edtCriacaoFim->clear();
    });
    f.linha(QStringLiteral("Data criação"), fp::intervalo(p, edtCriacaoIni, edtCriacaoFim, limpaCr));
    f.fim();

    // The robot-rule list opens on the current folder's rule (highlighted,
    // not chosen) when nothing is chosen in it yet.
    cbxRegraVigilo->aposAbrir = [this] {
        // Calling an unset std::function would throw. Index 0 is the blank row, so only a higher
        // index counts as a choice.
        if (!regraDaPasta || cbxRegraVigilo->currentIndex() > 0) return;
        const QVariant regra = regraDaPasta();
        if (!regra.isValid() || regra.isNull()) return;
        // Keys are compared as text, so a numeric 7 matches "7" whatever type each side holds;
        // with no match the highlight is not moved.
        for (int linha = 1; linha < cbxRegraVigilo->count(); ++linha)
            if (cbxRegraVigilo->itemData(linha).toString() == regra.toString()) {
                // Moves the highlight in the popup's view only; the combo's own current index
                // stays put.
                cbxRegraVigilo->view()->setCurrentIndex(cbxRegraVigilo->model()->index(linha, 0));
                return;
            }
    };
}

// Dates leave as the text in the boxes, without being parsed here.
void PainelVigilo::preenche(CriteriosPesquisa& c) const
{
    c.vigiloAtualizacao = {edtVigiloIni->text(), edtVigiloFim->text()};
    c.regraVigilo = cbxRegraVigilo->chave();
    c.semRegraVigilo = chkSemRegraVigilo->isChecked();
    c.novasDistribuicoes = chkNovasDistribuicoes->isChecked();
    c.criacaoDistribuicao = {edtCriacaoIni->text(), edtCriacaoFim->text()};
}

} // namespace lavrix::folders
