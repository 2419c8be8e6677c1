#include "ui_common/boleto.h"

#include "core/routines/numeros.h"
#include "core/serviceregistry.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace lavrix::ui_common {

namespace {

void preenche(QWidget* tela, const char* nome, const QString& texto)
{
    if (auto* e = tela->findChild<QLineEdit*>(QString::fromLatin1(nome))) e->setText(texto);
}

} // namespace

void AbreBoleto(const DadosBoleto& dados, QWidget* parent)
{
    QPointer<QWidget> w = createScreen(QStringLiteral("TfrmBoletos"), parent);
    if (!w) return;
    auto* tela = dynamic_cast<TelaBoletos*>(w.data());
    if (!tela) {
        delete w.data();
        ui::information(core::notAvailableMessage());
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
