#include "payables/screens/tfrm_baixascc.h"

#include "core/datamodule/fechamento.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "payables/data/datamfin.h"
#include "payables/data/lancamentocontacorrentedados.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

TFrm_baixasCC::TFrm_baixasCC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_baixasCC"));
    setWindowTitle(QStringLiteral("lançamentos de Crédito/Débito em Conta Corrente"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    gbInformar = new QGroupBox(QStringLiteral("INFORMAR"), this);
    gbInformar->setObjectName(QStringLiteral("gbInformar"));
    raiz->addWidget(gbInformar);
    auto* g = new QGridLayout(gbInformar);
    auto rotulo = [this, g](const QString& texto, QWidget* campo, int linha) {
        auto* l = new QLabel(texto, gbInformar);
        l->setBuddy(campo);
        g->addWidget(l, linha, 0);
        g->addWidget(campo, linha, 1);
    };
    auto texto = [this](const QString& nome) {
        auto* e = new QLineEdit(gbInformar);
        e->setObjectName(nome);
        return e;
    };
    auto picker = [this, g](const QString& nome, int linha) {
        auto* b = new QToolButton(gbInformar);
        b->setObjectName(nome);
        b->setText(QStringLiteral("..."));
        g->addWidget(b, linha, 2);
        return b;
    };
    dbedtTipo = new QComboBox(gbInformar);
    dbedtTipo->setObjectName(QStringLiteral("dbedtTipo"));
    dbedtTipo->addItem(QString());
    if (const db::RecordSet* docs = core::datamGer().lookup(QStringLiteral("TDoc")); docs && docs->isActive())
        for (int i = 0; i < docs->recordCount(); ++i) dbedtTipo->addItem(docs->valueAt(i, QStringLiteral("Codigo")).toString());
    rotulo(QStringLiteral("Doc."), dbedtTipo, 0);
    edtNumero = texto(QStringLiteral("edtNumero"));
    rotulo(QStringLiteral("Numero"), edtNumero, 1);
    edtTipolan = texto(QStringLiteral("edtTipolan"));
    rotulo(QStringLiteral("Tipo Lançamento"), edtTipolan, 2);
    SpeedButton2 = picker(QStringLiteral("SpeedButton2"), 2);
    edtCentro = texto(QStringLiteral("edtCentro"));
    rotulo(QStringLiteral("Centro"), edtCentro, 3);
    SpeedButton1 = picker(QStringLiteral("SpeedButton1"), 3);
    edtPortador = texto(QStringLiteral("edtPortador"));
    rotulo(QStringLiteral("Conta Corrente"), edtPortador, 4);
    SpeedButton3 = picker(QStringLiteral("SpeedButton3"), 4);
    Data = texto(QStringLiteral("Data"));
    Data->setInputMask(QStringLiteral("99/99/9999;_"));
    Data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    rotulo(QStringLiteral("Data de lançamento"), Data, 5);
    g->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    botoes->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("&Gerar"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Grava e Sai"));
    BtOk->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BitBtn1);

    ui_common::TForm_entrFin& fin = ui_common::Form_entrFin();
    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this, &fin] {
        edtTipolan->setText(fin.IniciaLan(edtTipolan->text()));
        edtTipolan->setFocus();
    });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this, &fin] {
        edtCentro->setText(fin.IniciaSet(edtCentro->text()));
        edtCentro->setFocus();
    });
    ui::conecta(SpeedButton3, &QToolButton::clicked, this, [this, &fin] {
        edtPortador->setText(fin.IniciaBan(edtPortador->text()));
        edtPortador->setFocus();
    });
    for (QLineEdit* e : {edtTipolan, edtPortador})
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] { validaTipolan(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { Gerar(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    ui_common::AplicaRegrasTela(this);
}

void TFrm_baixasCC::inicia(const QString& tipo, const QString& texto, const QString& cliente, Currency valor)
{
    m_lancamento.operacao = tipo.trimmed().toUpper();
    m_lancamento.referencia = texto;
    m_lancamento.cliente = cliente;
    m_lancamento.valor = valor;
}

bool TFrm_baixasCC::validaTipolan()
{
    const QString codigo = edtTipolan->text().trimmed();
    if (codigo.isEmpty()) return true;
    if (ui_common::Form_entrFin().AskLan(codigo, false).isEmpty()) {
        edtTipolan->setFocus();
        return false;
    }
    const auto* fin = dynamic_cast<DatamFin*>(core::service<core::ModuloFinanceiro>());
    const std::optional<TipoLancamento> tipo = fin ? fin->localizaTipo(codigo) : std::nullopt;
    m_lancamento.tipoDoTipolan = tipo ? tipo->tipo : QString();
    if (!TipoCompativelComOperacao(m_lancamento.tipoDoTipolan, m_lancamento.operacao)) {
        ui::error(MensagemTipoIncompativel());
        edtTipolan->setFocus();
        return false;
    }
    return true;
}

void TFrm_baixasCC::Gerar()
{
    m_lancamento.tipoDoc = dbedtTipo->currentText();
    m_lancamento.numero = edtNumero->text();
    m_lancamento.tipolan = edtTipolan->text().trimmed();
    m_lancamento.centro = edtCentro->text().trimmed();
    m_lancamento.portador = edtPortador->text().trimmed();
    if (const QString recusa = RecusaLancamentoContaCorrente(m_lancamento); !recusa.isEmpty()) {
        ui::error(recusa);
        return;
    }
    const QDate data = QDate::fromString(Data->text(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
        ui::error(QStringLiteral("Data inválida !"));
        return;
    }
    if (!core::VerificaMesFechadoFin(QDateTime(data, QTime(0, 0)))) {
        ui::error(QStringLiteral("Data Anterior ao fechamento do sistema."));
        return;
    }
    m_lancamento.data = data;
    if (m_lancamento.valor > Currency()) {
        if (!validaTipolan()) return;
        GravaLancamentoContaCorrente(core::database(), m_lancamento);
        ui::prompts().ask(ui::PromptKind::Confirmation, QString(), QStringLiteral("Credito/Debito gerado com sucesso. "),
                          ui::Buttons::Ok, ui::Answer::Ok);
    }
    close();
}

} // namespace lavrix::payables
