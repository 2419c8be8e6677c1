#include "registries/screens/paineisfornec.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/rules/fornec_regras.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/pintorlinhasregra.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lavrix::registries {

using ::lavrix::text::s;

PainelOutrosFornec::PainelOutrosFornec(db::RecordSet* fornec, QWidget* parent) : QWidget(parent), m_fornec(fornec)
{
    setObjectName(QStringLiteral("tbsOutros"));
    auto* l = new QVBoxLayout(this);
    rgRetencao = new QGroupBox(s("Retenção de Impostos"), this);
    rgRetencao->setObjectName(QStringLiteral("rgRetencao"));
    auto* lr = new QHBoxLayout(rgRetencao);
    rbNaoReter = new QRadioButton(s("Não Reter"), rgRetencao);
    rbNaoReter->setObjectName(QStringLiteral("rbNaoReter"));
    rbPadrao = new QRadioButton(QStringLiteral("Padrão do Sistema"), rgRetencao);
    rbPadrao->setObjectName(QStringLiteral("rbPadrao"));
    rbEspecifica = new QRadioButton(s("Específica"), rgRetencao);
    rbEspecifica->setObjectName(QStringLiteral("rbEspecifica"));
    for (QRadioButton* b : {rbNaoReter, rbPadrao, rbEspecifica}) lr->addWidget(b);
    lr->addStretch(1);
    l->addWidget(rgRetencao);
    gbAliquotas = new QGroupBox(s("Alíquotas"), this);
    gbAliquotas->setObjectName(QStringLiteral("gbAliquotas"));
    auto* ga = new QGridLayout(gbAliquotas);
    const struct {
        const char* nome;
        const char* rotulo;
        const char* coluna;
    } aliquotas[] = {{"edtIRRF", "IRFF:", "R_IRRF"}, {"edtCSLL", "CSLL:", "R_CSLL"}, {"edtCOFINS", "COFINS:", "R_COFINS"},
                     {"edtPIS", "PIS:", "R_PIS"},    {"edtISS", "ISS:", "R_ISS"},    {"edtINSS", "INSS:", "R_INSS"}};
    int i = 0;
    for (const auto& c : aliquotas) {
        campoRotulado(ga, gbAliquotas, fornec, QLatin1String(c.nome), QLatin1String(c.rotulo), QLatin1String(c.coluna), i / 3,
                      (i % 3) * 2)
            ->setMaximumWidth(90);
        ++i;
    }
    l->addWidget(gbAliquotas);
    auto* gb = new QGroupBox(QStringLiteral("Banco"), this);
    auto* lb = new QGridLayout(gb);
    campoRotulado(lb, gb, fornec, QStringLiteral("edtBanco"), QStringLiteral("Banco"), QStringLiteral("Banco"), 0, 0);
    campoRotulado(lb, gb, fornec, QStringLiteral("edtAgencia"), s("Agência"), QStringLiteral("Agencia"), 0, 2);
    campoRotulado(lb, gb, fornec, QStringLiteral("edtConta"), QStringLiteral("Conta"), QStringLiteral("Conta"), 1, 0);
    campoRotulado(lb, gb, fornec, QStringLiteral("edtCodImposto"), s("Código do Imposto"), QStringLiteral("Cod_Imposto"), 1, 2);
    l->addWidget(gb);
    l->addStretch(1);
    const std::pair<QRadioButton*, int> modos[] = {{rbNaoReter, 0}, {rbPadrao, 1}, {rbEspecifica, 2}};
    for (const auto& [b, v] : modos)
        ui::conecta(b, &QRadioButton::clicked, this, [this, v = v] {
            if (!m_fornec->isActive() || (m_fornec->isEmpty() && !m_fornec->isEditing())) return;
            if (m_fornec->value(QStringLiteral("RetemFor")).toInt() != v || m_fornec->value(QStringLiteral("RetemFor")).isNull()) {
                if (!m_fornec->isEditing()) m_fornec->edit();
                m_fornec->setValue(QStringLiteral("RetemFor"), v);
            }
            mostraRetencao();
        });
    connect(fornec, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name().compare(QLatin1String("RetemFor"), Qt::CaseInsensitive) == 0) mostraRetencao();
    });
}

void PainelOutrosFornec::mostraRetencao()
{
    const int modo = m_fornec->isActive() && (!m_fornec->isEmpty() || m_fornec->isEditing())
                         ? m_fornec->value(QStringLiteral("RetemFor")).toInt()
                         : 0;
    const std::pair<QRadioButton*, int> modos[] = {{rbNaoReter, 0}, {rbPadrao, 1}, {rbEspecifica, 2}};
    for (const auto& [b, v] : modos) {
        const QSignalBlocker bl(b);
        b->setChecked(modo == v);
    }
    gbAliquotas->setVisible(modo == 2);
}

PainelContatosFornec::PainelContatosFornec(db::RecordSet* contatos, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsContatos"));
    auto* l = new QVBoxLayout(this);
    GridContatos = new ui_common::Grid(this);
    GridContatos->setObjectName(QStringLiteral("GridContatos"));
    l->addWidget(GridContatos, 1);
    ui_common::bindGrid(GridContatos, contatos,
                        {{QStringLiteral("Nome"), QStringLiteral("Nome"), 220},
                         {QStringLiteral("Fone1"), QStringLiteral("Telefone 1"), 120},
                         {QStringLiteral("Fone2"), QStringLiteral("Telefone 2"), 120},
                         {QStringLiteral("Fax"), QStringLiteral("Fax"), 120}});
    GridContatos->view()->setItemDelegate(
        new PintorLinhasRegra(GridContatos, [contatos](int linha) -> std::optional<std::pair<QColor, QColor>> {
            if (contatos->valueAt(linha, QStringLiteral("Status")).toInt() != 1) return std::nullopt;
            return std::pair{QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black)};
        }));
    auto* g = new QGridLayout;
    const struct {
        const char* nome;
        const char* rotulo;
        const char* coluna;
    } campos[] = {{"edtContatoDescricao", "Descrição", "Descricao"}, {"edtContatoNome", "Nome", "Nome"},
                  {"edtContatoEndereco", "Endereço", "Endereco"},    {"edtContatoEmail", "E-mail", "E_mail"},
                  {"edtContatoFone1", "Telefone 1", "Fone1"},        {"edtContatoFone2", "Telefone 2", "Fone2"},
                  {"edtContatoFax", "Fax", "Fax"},                   {"edtContatoAniversario", "Data Aniversário", "DATA_NASC"}};
    int i = 0;
    for (const auto& c : campos) {
        campoRotulado(g, this, contatos, QLatin1String(c.nome), s(c.rotulo), QLatin1String(c.coluna), i / 2, (i % 2) * 2);
        ++i;
    }
    auto* ls = new QLabel(QStringLiteral("Status"), this);
    auto* st = new QComboBox(this);
    st->setObjectName(QStringLiteral("cbContatoStatus"));
    st->addItem(QStringLiteral("Ativo"), 0);
    st->addItem(QStringLiteral("Inativo"), 1);
    db::bindComboBox(st, contatos, QStringLiteral("Status"));
    ls->setBuddy(st);
    g->addWidget(ls, 4, 0);
    g->addWidget(st, 4, 1);
    l->addLayout(g);
    auto* b = new QHBoxLayout;
    btnInsereContato = criaBotao(this, QStringLiteral("btnInsereContato"), QStringLiteral("Inserir"));
    btnGravaContato = criaBotao(this, QStringLiteral("btnGravaContato"), QStringLiteral("Gravar"));
    btnCancelaContato = criaBotao(this, QStringLiteral("btnCancelaContato"), QStringLiteral("Cancela"));
    btnApagaContato = criaBotao(this, QStringLiteral("btnApagaContato"), QStringLiteral("Apagar"));
    for (QPushButton* x : {btnInsereContato, btnGravaContato, btnCancelaContato, btnApagaContato}) b->addWidget(x);
    b->addStretch(1);
    l->addLayout(b);
}

PainelFinanceiroFornec::PainelFinanceiroFornec(db::RecordSet* financeiro, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsFinanceiro"));
    auto* l = new QVBoxLayout(this);
    auto* b = new QHBoxLayout;
    btnProcuraFinanceiro = criaBotao(this, QStringLiteral("btnProcuraFinanceiro"), QStringLiteral("&Procurar"));
    btnNumero = criaBotao(this, QStringLiteral("btnNumero"), s("Número"));
    btnNumero->setToolTip(s("Abre o lançamento da linha em Contas a Pagar"));
    b->addWidget(btnProcuraFinanceiro);
    b->addWidget(btnNumero);
    b->addStretch(1);
    l->addLayout(b);
    GridFinanceiro = new ui_common::Grid(this);
    GridFinanceiro->setObjectName(QStringLiteral("GridFinanceiro"));
    l->addWidget(GridFinanceiro, 1);
    financeiro->addCalculatedField(QStringLiteral("StatusTexto"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(StatusPagar(r.value(QStringLiteral("Status")).toInt(), r.value(QStringLiteral("Vencimento")).toDate(),
                                    QDate::currentDate()));
    });
    ui_common::bindGrid(GridFinanceiro, financeiro,
                        {{QStringLiteral("Numero"), s("Número"), 140},
                         {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 90},
                         {QStringLiteral("Baixa"), QStringLiteral("Baixa"), 90},
                         {QStringLiteral("Valor"), QStringLiteral("Valor"), 100},
                         {QStringLiteral("ValorPago"), QStringLiteral("Valor Pago"), 100},
                         {QStringLiteral("ValorAtual"), QStringLiteral("Valor Atual"), 100},
                         {QStringLiteral("StatusTexto"), QStringLiteral("Status"), 90},
                         {QStringLiteral("TipoLancamento"), s("Tipo de Lançamento"), 160},
                         {QStringLiteral("Moeda"), QStringLiteral("Moeda"), 60},
                         {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90},
                         {QStringLiteral("Id"), QStringLiteral("Id"), 70}});
    GridFinanceiro->view()->setItemDelegate(
        new PintorLinhasRegra(GridFinanceiro, [financeiro](int linha) -> std::optional<std::pair<QColor, QColor>> {
            const QColor cor = CorPagar(financeiro->valueAt(linha, QStringLiteral("Status")).toInt(),
                                        financeiro->valueAt(linha, QStringLiteral("Vencimento")).toDate(), QDate::currentDate());
            return std::pair{QColor(Qt::white), cor};
        }));
}

} // namespace lavrix::registries
