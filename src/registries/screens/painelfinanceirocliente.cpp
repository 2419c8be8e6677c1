#include "registries/screens/painelfinanceirocliente.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/painelcadastrocliente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::registries {

PainelComplementosCliente::PainelComplementosCliente(db::RecordSet* cliente, db::RecordSet* advogados, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsComplementos"));
    auto* g = new QGridLayout(this);
    db::RecordSet* r = cliente;
    campoRotulado(g, this, r, QStringLiteral("edtMoeda"), QStringLiteral("Moeda"), QStringLiteral("Moeda"), 0, 0);
    campoRotulado(g, this, r, QStringLiteral("edtDiaFat"), QStringLiteral("Dia da Fatura"), QStringLiteral("DiaFat"), 0, 2);
    campoRotulado(g, this, r, QStringLiteral("edtDesconto"), QStringLiteral("Desconto"), QStringLiteral("Desconto"), 1, 0);
    edtCodContabil = campoRotulado(g, this, r, QStringLiteral("edtCodContabil"), QStringLiteral("Código Contábil"),
                                   QStringLiteral("cf_codcontabil"), 1, 2);
    gbContaBancaria = new QGroupBox(QStringLiteral("Conta Bancária"), this);
    gbContaBancaria->setObjectName(QStringLiteral("gbContaBancaria"));
    auto* lb = new QGridLayout(gbContaBancaria);
    edtContaBancaria = campoRotulado(lb, gbContaBancaria, r, QStringLiteral("edtContaBancaria"), QStringLiteral("Conta Bancária"),
                                     QStringLiteral("ContaBancaria"), 0, 0);
    g->addWidget(gbContaBancaria, 2, 0, 1, 4);
    auto* lr = new QLabel(QStringLiteral("Responsável pelo atendimento"), this);
    lr->setObjectName(QStringLiteral("lblResponsavel"));
    cbResponsavel = new QComboBox(this);
    cbResponsavel->setObjectName(QStringLiteral("cbResponsavel"));
    db::bindLookupCombo(cbResponsavel, r, QStringLiteral("AdvRespCli"), advogados, QStringLiteral("Codigo"), QStringLiteral("Nome"));
    lr->setBuddy(cbResponsavel);
    g->addWidget(lr, 3, 0);
    g->addLayout(comboComLimpaCliente(cbResponsavel, QStringLiteral("btnLimpaResponsavel"), r, QStringLiteral("AdvRespCli"), QVariant()),
                 3, 1, 1, 3);
    // Tax retention: the client's own rates only for "Específica".
    auto* lret = new QLabel(QStringLiteral("Retenção de impostos"), this);
    auto* cbRetem = new QComboBox(this);
    cbRetem->setObjectName(QStringLiteral("cbRetem"));
    cbRetem->addItem(QStringLiteral("Não Reter"), 0);
    cbRetem->addItem(QStringLiteral("Padrão do Sistema"), 1);
    cbRetem->addItem(QStringLiteral("Específica"), 2);
    db::bindComboBox(cbRetem, r, QStringLiteral("Retem"));
    lret->setBuddy(cbRetem);
    g->addWidget(lret, 4, 0);
    g->addWidget(cbRetem, 4, 1);
    auto* gbRet = new QGroupBox(QStringLiteral("Retenção de Impostos"), this);
    gbRet->setObjectName(QStringLiteral("gbRetencao"));
    auto* lr6 = new QGridLayout(gbRet);
    int i = 0;
    for (const char* t : {"IRRF", "CSLL", "COFINS", "PIS", "ISS", "INSS"}) {
        campoRotulado(lr6, gbRet, r, QStringLiteral("edtR_") + QLatin1String(t), QLatin1String(t) + QLatin1Char(':'),
                      QStringLiteral("R_") + QLatin1String(t), i / 3, (i % 3) * 2);
        ++i;
    }
    g->addWidget(gbRet, 5, 0, 1, 4);
    const auto mostraRetencao = [cbRetem, gbRet] { gbRet->setVisible(cbRetem->currentData().toInt() == 2); };
    connect(cbRetem, &QComboBox::currentIndexChanged, gbRet, mostraRetencao);
    mostraRetencao();
    gbCapaFatura = new QGroupBox(QStringLiteral(" Capa de Fatura "), this);
    gbCapaFatura->setObjectName(QStringLiteral("gbCapaFatura"));
    auto* lcf = new QGridLayout(gbCapaFatura);
    campoRotulado(lcf, gbCapaFatura, r, QStringLiteral("edtArqCapa"), QStringLiteral("Arquivo do Word modelo da capa de fatura"),
                  QStringLiteral("ArqCapa"), 0, 0);
    btnArqCapa = criaBotao(gbCapaFatura, QStringLiteral("btnArqCapa"), QStringLiteral("..."));
    btnArqCapa->setMaximumWidth(28);
    lcf->addWidget(btnArqCapa, 0, 2);
    g->addWidget(gbCapaFatura, 6, 0, 1, 4);
    auto* lo = new QLabel(QStringLiteral("Observações da fatura"), this);
    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(QStringLiteral("memOBSFatura"));
    db::bindMemo(obs, r, QStringLiteral("OBSFatura"));
    g->addWidget(lo, 7, 0);
    g->addWidget(obs, 8, 0, 1, 4);
}

PainelInfAdicionaisCliente::PainelInfAdicionaisCliente(db::RecordSet* cliente, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsInfAdicionais"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Observações"), this));
    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(QStringLiteral("memObs"));
    db::bindMemo(obs, cliente, QStringLiteral("Obs"));
    l->addWidget(obs);
}

} // namespace lavrix::registries
