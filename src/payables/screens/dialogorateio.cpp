#include "payables/screens/dialogorateio.h"

#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "payables/data/rateioscusteio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

QPushButton* botaoRateio(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

bool confirmaAvisoBaixa(const OrigemRateio& origem, bool& perguntado, const char* fim)
{
    if (!origem.pagamento() || perguntado) return true;
    if (!ui::confirm(s("ATENÇÃO! Essa baixa pode possuir uma CPR de origem e comissões relacionadas, seus rateios podem "
                       "ficar diferentes. Confirma ")
                         + s(fim),
                     {}, ui::PromptKind::Warning))
        return false;
    perguntado = true;
    return true;
}

void fechaDialogoRateio(QDialog* dialogo, QCloseEvent* evento, bool exibe, const std::function<bool()>& fecha)
{
    if (!exibe || !dialogo->isVisible()) {
        evento->accept();
        return;
    }
    bool aceito = false;
    ui::executa(dialogo, [&] { aceito = fecha(); });
    if (!aceito) {
        evento->ignore();
        return;
    }
    evento->accept();
    dialogo->done(QDialog::Accepted);
}

QGroupBox* criaGrupoFormulaRateio(QWidget* pai, const QString& titulo, QComboBox*& formula, QPushButton*& inserir)
{
    auto* f = new QGroupBox(titulo, pai);
    f->setObjectName(QStringLiteral("gbFormula"));
    auto* fl = new QHBoxLayout(f);
    formula = new QComboBox(f);
    formula->setObjectName(QStringLiteral("cmbFormula"));
    formula->setMinimumWidth(220);
    inserir = botaoRateio(f, "btnInserirFormula", ::lavrix::text::s("Inserir &Fórmula"));
    fl->addWidget(formula, 1);
    fl->addWidget(inserir);
    return f;
}

std::optional<int> formulaRateioConfirmada(const QComboBox* formula, const OrigemRateio& origem, const QString& existente,
                                           const std::function<bool(const char*)>& confirmaBaixa)
{
    using ::lavrix::text::s;
    if (formula->currentIndex() < 0) {
        ui::error(s("Nenhuma fórmula de rateio foi escolhida."));
        return std::nullopt;
    }
    db::Database& db = core::database();
    if (TemLinhasRateio(db, origem.modo, origem.id)) {
        ui::warning(existente);
        return std::nullopt;
    }
    const int escolhida = formula->currentData().toInt();
    if (FormulaTemSetorInativo(db, escolhida)) ui::warning(s("Fórmula escolhida possui setor(es) inativo(s)."));
    if (!core::Confirma(s("Deseja inserir esta fórmula de rateio?"))) return std::nullopt;
    if (!confirmaBaixa("alteração?")) return std::nullopt;
    return escolhida;
}

} // namespace lavrix::payables
