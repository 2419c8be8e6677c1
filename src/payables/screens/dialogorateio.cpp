#include "payables/screens/dialogorateio.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCloseEvent>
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

} // namespace lavrix::payables
