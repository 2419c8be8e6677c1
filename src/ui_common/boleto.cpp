#include "ui_common/boleto.h"

#include "core/routines/numeros.h"
#include "platform/ui/prompt.h"
#include "shell/menu/commandtable.h"
#include "shell/menu/screenregistry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace lavrix::ui_common {

namespace {

const char* const kTela = "TfrmBoletos";

// The registered screen, or nullptr after telling the user it is missing.
QWidget* criaTela(QWidget* parent)
{
    static const shell::MenuCommand comando{"", "", "", nullptr, nullptr, {}, {}, shell::Opening::Modal, kTela, "", "", 0, ""};
    const shell::ScreenFactory fabrica = shell::screenFactory(QString::fromLatin1(kTela));
    if (!fabrica) {
        ui::showMessage(shell::notAvailableMessage());
        return nullptr;
    }
    return fabrica(parent, comando);
}

void preenche(QWidget* tela, const char* nome, const QString& texto)
{
    if (auto* e = tela->findChild<QLineEdit*>(QString::fromLatin1(nome))) e->setText(texto);
}

} // namespace

void AbreBoleto(const DadosBoleto& dados, QWidget* parent)
{
    QPointer<QWidget> w = criaTela(parent);
    if (!w) return;
    auto* tela = dynamic_cast<TelaBoletos*>(w.data());
    if (!tela) {
        delete w.data();
        ui::showMessage(shell::notAvailableMessage());
        return;
    }
    const QString zero = core::FormataDecimais(2, false, 0);
    preenche(w, "edtNumeroTitulo", dados.numeroTitulo);
    preenche(w, "mskDataVencimento", dados.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    preenche(w, "edtNossoNumeroBco", dados.nossoNumero);
    preenche(w, "edtValorDocto", core::FormataDecimais(2, false, dados.valor.toDouble()));
    preenche(w, "edtOutrosAcrescimos", zero);
    preenche(w, "edtDescAbatimentos", zero);
    preenche(w, "edtOutrasDeducoes", zero);
    tela->defineOrigem(dados.referencias, dados.marcador, dados.tipoOrigem);
    tela->DadosCliente(dados.cliente);
    if (tela->selecionaConta(dados.contaBancaria)) tela->AtivaRegraBoleto();
    if (dados.tipoOrigem == 5)
        if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("btnNossoNumero"))) b->click();
    if (!w) return;
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        d->exec();
        if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
    } else {
        w->setWindowModality(Qt::ApplicationModal);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

} // namespace lavrix::ui_common
