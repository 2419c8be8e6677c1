#pragma once
// The bank-slip screen as AbreBoleto fills it, standing in for the
// bank-slip subsystem's TfrmBoletos in the invoice tests: on showing it
// records "boleto <title> <value> <account> <client> <references|…> <flag>
// <origin>" and its due date, then closes itself.
#include "ui_common/boleto.h"

#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

namespace lavrix::test {

class TelaBoletosDuble : public QDialog, public ui_common::TelaBoletos {
public:
    TelaBoletosDuble(QWidget* pai, QStringList* abertos, QStringList* vencimentos = nullptr)
        : QDialog(pai), m_abertos(abertos), m_vencimentos(vencimentos)
    {
        for (const char* nome : {"edtNumeroTitulo", "mskDataVencimento", "edtNossoNumeroBco", "edtValorDocto",
                                 "edtOutrosAcrescimos", "edtDescAbatimentos", "edtOutrasDeducoes"})
            (new QLineEdit(this))->setObjectName(nome);
    }
    void defineOrigem(const QStringList& refs, bool marcador, int tipo) override
    {
        m_origem = QString("%1 %2 %3").arg(refs.join('|')).arg(marcador).arg(tipo);
    }
    void DadosCliente(const QString& c) override { m_cliente = c; }
    bool selecionaConta(const QString& conta) override
    {
        m_conta = conta;
        return false;
    }
    void AtivaRegraBoleto() override {}
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        *m_abertos << QString("boleto %1 %2 %3 %4 %5")
                          .arg(findChild<QLineEdit*>("edtNumeroTitulo")->text(),
                               findChild<QLineEdit*>("edtValorDocto")->text(), m_conta, m_cliente, m_origem);
        if (m_vencimentos) *m_vencimentos << findChild<QLineEdit*>("mskDataVencimento")->text();
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    QStringList* m_abertos;
    QStringList* m_vencimentos;
    QString m_origem, m_cliente, m_conta;
};

} // namespace lavrix::test
