#include "finance_reports/screens/trelsaldoban.h"

#include "platform/ui/failure.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/selecaomoeda.h"
#include "core/session.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/reports/relsaldoban.h"
#include "finance_reports/rules/saldobancario.h"
#include "payables/data/moedasselecao.h"
#include "platform/report/render.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace lavrix::finance_reports {

namespace {

template <class W>
W* nomeadoSb(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLineEdit* dataSaldoBan(const char* nome)
{
    auto* e = nomeadoSb(new QLineEdit, nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

// A typed date: empty for a blank field, the conversion error otherwise.
QDate dataDigitadaSb(const QLineEdit* e)
{
    QString t = e->text();
    if (t.remove(QLatin1Char('/')).trimmed().isEmpty()) return {};
    const QDate d = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(e->text()).toStdString());
    return d;
}

class CursorEsperaSaldoBan {
public:
    CursorEsperaSaldoBan() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEsperaSaldoBan() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TRelSaldoBan::TRelSaldoBan(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RelSaldoBan"));
    setWindowTitle(QStringLiteral("Saldo Bancário"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    v->addWidget(montaExtrato());
    v->addWidget(montaFiltros());
    v->addWidget(montaOpcoes());
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = nomeadoSb(new QPushButton(QString::fromUtf8(texto)), nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    QPushButton* imprime = botao("btbImprime", "&Imprime");
    QPushButton* preview = botao("btbPreview", "&Preview");
    QPushButton* cancela = botao("btbCancela", "&Cancela");
    v->addLayout(botoes);
    ui::conecta(imprime, &QPushButton::clicked, this, [this] { btbPreviewClick(true); });
    ui::conecta(preview, &QPushButton::clicked, this, [this] { btbPreviewClick(false); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
}

QWidget* TRelSaldoBan::montaExtrato()
{
    auto* painel = nomeadoSb(new QGroupBox, "pnlExtrato");
    auto* g = new QGridLayout(painel);
    auto* rg = nomeadoSb(new QGroupBox, "rgExtrato");
    auto* vr = new QVBoxLayout(rg);
    rbExtrato = nomeadoSb(new QRadioButton(QStringLiteral("Imprime extrato")), "rbExtrato");
    rbExtratoBanco = nomeadoSb(new QRadioButton(QStringLiteral("Imprime extrato por banco")), "rbExtratoBanco");
    rbSemExtrato = nomeadoSb(new QRadioButton(QStringLiteral("Não imprime extrato")), "rbSemExtrato");
    rbSemExtrato->setChecked(true);
    for (QRadioButton* r : {rbExtrato, rbExtratoBanco, rbSemExtrato}) vr->addWidget(r);
    chkBoxApresentarLancamentos =
        nomeadoSb(new QCheckBox(QStringLiteral("Apresentar lançamentos do tipo \"transferência\"")), "chkBoxApresentarLancamentos");
    chkBoxApresentarLancamentos->setEnabled(false);
    lblDataInicio = nomeadoSb(new QLabel(QStringLiteral("Data Inicio")), "lblDataInicio");
    edtDataInicio = dataSaldoBan("edtDataInicio");
    lblDataInicio->setBuddy(edtDataInicio);
    lblDataInicio->setVisible(false);
    edtDataInicio->setVisible(false);
    auto* lblBase = new QLabel(QStringLiteral("Data Base"));
    edtDataBase = dataSaldoBan("edtDataBase");
    lblBase->setBuddy(edtDataBase);
    g->addWidget(rg, 0, 0, 3, 1);
    g->addWidget(chkBoxApresentarLancamentos, 0, 1, 1, 2);
    g->addWidget(lblDataInicio, 1, 1);
    g->addWidget(edtDataInicio, 1, 2);
    g->addWidget(lblBase, 2, 1);
    g->addWidget(edtDataBase, 2, 2);
    for (QRadioButton* r : {rbExtrato, rbExtratoBanco, rbSemExtrato})
        ui::conecta(r, &QRadioButton::toggled, this, [this] { rgExtratoClick(); });
    return painel;
}

QWidget* TRelSaldoBan::montaFiltros()
{
    auto* painel = nomeadoSb(new QWidget, "pnlFiltros");
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    lblMoeda = nomeadoSb(new QLabel(QStringLiteral("Moeda")), "lblMoeda");
    dblMoeda = nomeadoSb(new QComboBox, "dblMoeda");
    dblMoeda->addItem(QString(), QString());
    cbxConverte = nomeadoSb(new QCheckBox(QStringLiteral("Converter Moeda")), "cbxConverte");
    g->addWidget(lblMoeda, 0, 0);
    g->addWidget(dblMoeda, 0, 1);
    g->addWidget(cbxConverte, 0, 2);

    auto* rgConta = nomeadoSb(new QGroupBox(QStringLiteral("Bancos ...")), "rgConta");
    auto* hc = new QHBoxLayout(rgConta);
    rbDaEmpresa = nomeadoSb(new QRadioButton(QStringLiteral("da empresa")), "rbDaEmpresa");
    rbOutraEmpresa = nomeadoSb(new QRadioButton(QStringLiteral("de outra empresa")), "rbOutraEmpresa");
    rbTodos = nomeadoSb(new QRadioButton(QStringLiteral("todos")), "rbTodos");
    rbTodos->setChecked(true);
    for (QRadioButton* r : {rbDaEmpresa, rbOutraEmpresa, rbTodos}) hc->addWidget(r);
    auto* rgData = nomeadoSb(new QGroupBox(QStringLiteral("Data ...")), "rgFiltroData");
    auto* hd = new QHBoxLayout(rgData);
    rbPagamento = nomeadoSb(new QRadioButton(QStringLiteral("de pagamento")), "rbPagamento");
    rbConciliacao = nomeadoSb(new QRadioButton(QStringLiteral("de conciliação")), "rbConciliacao");
    rbPagamento->setChecked(true);
    hd->addWidget(rbPagamento);
    hd->addWidget(rbConciliacao);
    g->addWidget(rgConta, 1, 0, 1, 3);
    g->addWidget(rgData, 2, 0, 1, 3);

    DblUnidade = nomeadoSb(new QComboBox, "DblUnidade");
    DblUnidade->addItem(QString(), QString());
    splUnidade = nomeadoSb(new QToolButton, "splUnidade");
    splUnidade->setText(QStringLiteral("U"));
    splUnidade->setToolTip(QStringLiteral("Limpa a unidade"));
    g->addWidget(new QLabel(QStringLiteral("Unidade")), 3, 0);
    g->addWidget(DblUnidade, 3, 1);
    g->addWidget(splUnidade, 3, 2, Qt::AlignLeft);
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    return painel;
}

QWidget* TRelSaldoBan::montaOpcoes()
{
    auto* painel = nomeadoSb(new QWidget, "pnlOpcoes");
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    chkBoxFrenteVerso = nomeadoSb(new QCheckBox(QStringLiteral("Imprime frente/verso?")), "chkBoxFrenteVerso");
    cbArredonda = nomeadoSb(new QCheckBox(QStringLiteral("Utiliza arredondamento de valores")), "cbArredonda");
    cbArredonda->setChecked(true);
    h->addWidget(chkBoxFrenteVerso);
    h->addWidget(cbArredonda);
    h->addStretch();
    return painel;
}

void TRelSaldoBan::FormCreate()
{
    core::TDatam_Ger& dm = core::datamGer();
    m_multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    if (core::database().isValid()) {
        for (const payables::MoedaRegistrada& m : payables::MoedasRegistradas(core::database())) dblMoeda->addItem(m.simbolo, m.codigo);
        for (const auto& u : LeUnidades(core::database())) DblUnidade->addItem(u.second, u.first);
    }
    lblMoeda->setVisible(m_multiplasMoedas);
    dblMoeda->setVisible(m_multiplasMoedas);
    cbxConverte->setVisible(m_multiplasMoedas);
    const core::Session& s = core::session();
    DblUnidade->setEnabled(s.allUnits);
    splUnidade->setEnabled(s.allUnits);
    if (!s.unit.trimmed().isEmpty()) {
        const int i = DblUnidade->findData(s.unit.trimmed());
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    if (dm.instalacao() == QLatin1String("Dravik")) {
        rbConciliacao->setChecked(true);
        cbArredonda->setChecked(false);
    }
}

void TRelSaldoBan::rgExtratoClick()
{
    const bool porBanco = rbExtratoBanco->isChecked();
    if (!porBanco) chkBoxApresentarLancamentos->setChecked(false);
    chkBoxApresentarLancamentos->setEnabled(porBanco);
    const bool comExtrato = !rbSemExtrato->isChecked();
    lblDataInicio->setVisible(comExtrato);
    edtDataInicio->setVisible(comExtrato);
}

FiltroSaldoBan TRelSaldoBan::filtroAtual() const
{
    FiltroSaldoBan f;
    f.extrato = rbExtrato->isChecked()        ? ModoExtratoSaldo::Combinado
                : rbExtratoBanco->isChecked() ? ModoExtratoSaldo::PorBanco
                                              : ModoExtratoSaldo::Nenhum;
    f.transferencias = f.extrato == ModoExtratoSaldo::PorBanco && chkBoxApresentarLancamentos->isChecked();
    f.moeda = m_multiplasMoedas ? dblMoeda->currentText().trimmed() : QString();
    f.contas = rbDaEmpresa->isChecked() ? ContasSaldo::DaEmpresa : rbOutraEmpresa->isChecked() ? ContasSaldo::DeOutraEmpresa : ContasSaldo::Todas;
    f.conciliacao = rbConciliacao->isChecked();
    f.unidade = DblUnidade->currentData().toString().trimmed();
    f.frenteVerso = chkBoxFrenteVerso->isChecked();
    f.arredonda = cbArredonda->isChecked();
    f.multiplasMoedas = m_multiplasMoedas;
    return f;
}

void TRelSaldoBan::btbPreviewClick(bool imprime)
{
    FiltroSaldoBan f = filtroAtual();
    switch (VerificaSaldoBan(f, m_multiplasMoedas && cbxConverte->isChecked())) {
    case PassoSaldoBan::FaltaMoeda: ui::error(QStringLiteral("É necessário informar a Moeda!")); return;
    case PassoSaldoBan::PedeMoedaDestino: {
        // Each amount converts at its own exchange date: no date asked. The
        // converted report always opens in the preview.
        const std::optional<QString> m = core::requireService<core::SelecaoMoeda>().escolheMoeda(this, QStringLiteral("Saldo_Ban"));
        if (!m) return;
        f.converte = true;
        f.moedaDestino = *m;
        imprime = false;
        break;
    }
    case PassoSaldoBan::FaltaInicio:
    case PassoSaldoBan::Segue: break;
    }
    if (VerificaSaldoBan(f, false) == PassoSaldoBan::FaltaInicio) {
        f.inicio = dataDigitadaSb(edtDataInicio);
        if (!f.inicio.isValid()) {
            ui::information(QStringLiteral("Data inicío deve ser preenchida!"));
            edtDataInicio->setFocus();
            return;
        }
    }
    f.base = dataDigitadaSb(edtDataBase);
    if (!f.base.isValid())
        throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(edtDataBase->text()).toStdString());

    ImpressaoSaldoBan p;
    {
        CursorEsperaSaldoBan espera;
        db::Database& db = core::database();
        p.filtro = f;
        p.dataBaseDigitada = edtDataBase->text();
        p.saldos = CalculaSaldosBancarios(db, f, f.base);
        const QDate hoje = QDate::currentDate();
        if (f.extrato == ModoExtratoSaldo::PorBanco)
            for (const SaldoConta& s : p.saldos) p.linhasPorConta.insert(s.Codigo, AbreDetalhes(db, f, s.Codigo, hoje));
        // Only the combined statement prints the opening balance.
        if (f.extrato == ModoExtratoSaldo::Combinado) {
            p.saldoInicial = SaldoInicialSaldoBan(db, f);
            p.linhas = AbreDetalhes(db, f, QString(), hoje);
            AtualizaSaldoCorrente(p.linhas, p.saldoInicial);
        }
    }
    if (p.saldos.isEmpty()) {
        ui::error(QStringLiteral("Nas opções fornecidas, não existem dados cadastrados!"));
        return;
    }
    std::unique_ptr<report::BandedReport> r =
        f.extrato == ModoExtratoSaldo::Combinado ? relatorioExtratoSaldoBan(p) : relatorioSaldoBan(p);
    if (!imprime) {
        ui_common::ExibeRelatorio(*r, QStringLiteral("Saldo Bancário"));
        return;
    }
    try {
        report::printDocument(r->prepare(), QString());
    } catch (const report::PrinterError& e) {
        ui::error(QString::fromStdString(e.what()));
    }
}

} // namespace lavrix::finance_reports
