#include "case_utilities/screens/tfrmrelcontingencia.h"

#include "case_utilities/reports/relatoriocontingencia.h"
#include "case_utilities/rules/contingencia.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/empresarelatorio.h"
#include "shell/main/instalacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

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
#include <functional>

namespace lavrix::case_utilities {

namespace {

QString sRelC(const char* t) { return QString::fromUtf8(t); }

template <class T>
T* nomeRelC(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QString chaveRelC(const QComboBox* c) { return c->currentData().toString(); }

// A list whose drop-down and close-up the screen follows.
class ListaContas final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> aoAbrir, aoFechar;
    void showPopup() override
    {
        if (aoAbrir) aoAbrir();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (aoFechar) aoFechar();
    }
};

QToolButton* limpaRelC(QWidget* pai, const QString& nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Limpar"));
    return b;
}

} // namespace

TfrmRelContingencia::TfrmRelContingencia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelContingencia"));
    setWindowTitle(sRelC("Relatório de Contingência"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    monta();
    lblCliente->clear();
    lblSetor->clear();
    cbxValorChange();
}

QComboBox* TfrmRelContingencia::lista(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome,
                                      const char* rotulo, const ListaContingencia& itens)
{
    QComboBox* c = QString::fromLatin1(nome) == QLatin1String("dblProjetoConta") ? new ListaContas(pai) : new QComboBox(pai);
    nomeRelC(c, nome);
    c->addItem(QString(), QString());
    for (const auto& [chave, texto] : itens) c->addItem(texto, chave);
    auto* r = new QLabel(sRelC(rotulo), pai);
    r->setBuddy(c);
    auto* limpa = limpaRelC(pai, QStringLiteral("spl") + QString::fromLatin1(nome));
    ui::conecta(limpa, &QToolButton::clicked, this, [c] { c->setCurrentIndex(0); });
    g->addWidget(r, linha, coluna);
    auto* h = new QHBoxLayout;
    h->addWidget(c, 1);
    h->addWidget(limpa);
    g->addLayout(h, linha, coluna + 1);
    return c;
}

void TfrmRelContingencia::monta()
{
    db::Database& db = core::database();
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = nomeRelC(new QGroupBox(QStringLiteral("Filtros"), this), "gbFiltros");
    auto* g = new QGridLayout(filtros);

    g->addWidget(new QLabel(QStringLiteral("Cliente:"), filtros), 0, 0);
    edtCliente = nomeRelC(new QLineEdit(filtros), "edtCliente");
    btnCliente = nomeRelC(new QToolButton(filtros), "btnCliente");
    btnCliente->setText(QStringLiteral("..."));
    lblCliente = nomeRelC(new QLabel(filtros), "lblCliente");
    auto* hc = new QHBoxLayout;
    hc->addWidget(edtCliente);
    hc->addWidget(btnCliente);
    hc->addWidget(lblCliente, 1);
    g->addLayout(hc, 0, 1, 1, 3);

    dblEsfera = lista(filtros, g, 1, 0, "dblEsfera", "Contencioso:", LeFasesContingencia(db));
    g->addWidget(new QLabel(sRelC("Ação*:"), filtros), 1, 2);
    edtAcao = nomeRelC(new QLineEdit(filtros), "edtAcao");
    g->addWidget(edtAcao, 1, 3);
    g->addWidget(new QLabel(sRelC("Número*:"), filtros), 2, 0);
    edtNumero = nomeRelC(new QLineEdit(filtros), "edtNumero");
    g->addWidget(edtNumero, 2, 1);
    dblTribunal = lista(filtros, g, 2, 2, "dblTribunal", "Tribunal:", LeTribunaisContingencia(db));
    dblVara = lista(filtros, g, 3, 0, "dblVara", "Órgão Julgador:", LeVarasContingencia(db));
    g->addWidget(new QLabel(QStringLiteral("Assunto*:"), filtros), 3, 2);
    edtAssunto = nomeRelC(new QLineEdit(filtros), "edtAssunto");
    g->addWidget(edtAssunto, 3, 3);

    g->addWidget(new QLabel(QStringLiteral("Valor:"), filtros), 4, 0);
    cbxValor = nomeRelC(new QComboBox(filtros), "cbxValor");
    cbxValor->addItems({QString(), QStringLiteral("igual a"), QStringLiteral("diferente de"), QStringLiteral("maior que"),
                        QStringLiteral("menor que"), QStringLiteral("entre")});
    edtValor1 = nomeRelC(new QLineEdit(filtros), "edtValor1");
    lblE = nomeRelC(new QLabel(QStringLiteral("e"), filtros), "lblE");
    edtValor2 = nomeRelC(new QLineEdit(filtros), "edtValor2");
    auto* limpaValor = limpaRelC(filtros, QStringLiteral("splValor"));
    auto* hv = new QHBoxLayout;
    hv->addWidget(cbxValor);
    hv->addWidget(edtValor1, 1);
    hv->addWidget(lblE);
    hv->addWidget(edtValor2, 1);
    hv->addWidget(limpaValor);
    g->addLayout(hv, 4, 1);
    dblPSucesso = lista(filtros, g, 4, 2, "dblPSucesso", "Risco de Perda:", LeRiscosContingencia(db));

    g->addWidget(new QLabel(QStringLiteral("Data:"), filtros), 5, 0);
    edtData = nomeRelC(new QLineEdit(filtros), "edtData");
    edtData->setInputMask(QStringLiteral("99/99/9999;_"));
    g->addWidget(edtData, 5, 1);
    dblComarca = lista(filtros, g, 5, 2, "dblComarca", "Comarca:", LeComarcasContingencia(db));
    dblProjetoConta = lista(filtros, g, 6, 0, "dblProjetoConta", "Conta Identificadora:", LeContasContingencia(db));
    g->addWidget(new QLabel(QStringLiteral("Pasta*:"), filtros), 6, 2);
    edtPasta = nomeRelC(new QLineEdit(filtros), "edtPasta");
    g->addWidget(edtPasta, 6, 3);

    g->addWidget(new QLabel(QStringLiteral("Setor de Custo:"), filtros), 7, 0);
    edtSetor = nomeRelC(new QLineEdit(filtros), "edtSetor");
    btnSetor = nomeRelC(new QToolButton(filtros), "btnSetor");
    btnSetor->setText(QStringLiteral("..."));
    lblSetor = nomeRelC(new QLabel(filtros), "lblSetor");
    auto* hs = new QHBoxLayout;
    hs->addWidget(edtSetor);
    hs->addWidget(btnSetor);
    hs->addWidget(lblSetor, 1);
    g->addLayout(hs, 7, 1);
    dblGrupoEconomico = lista(filtros, g, 7, 2, "dblGrupoEconomico", "Grupo Econômico:", LeGruposContingencia(db));
    g->addWidget(nomeRelC(new QLabel(QStringLiteral("* Busca parcial"), filtros), "lblBuscaParcial"), 8, 0, 1, 2);
    raiz->addWidget(filtros);

    auto* opcoes = nomeRelC(new QGroupBox(sRelC("Opções"), this), "gbOpcoes");
    auto* go = new QGridLayout(opcoes);
    chbIdentificadora = nomeRelC(new QCheckBox(opcoes),
                                 "chbIdentificadora");
    chbIdentificadora->setText(sRelC("Exibir Conta Identificadora no Cabeçalho"));
    chbIdentificadora->setChecked(true);
    rdbJudicial = nomeRelC(new QRadioButton(QStringLiteral("Layout judicial"), opcoes), "rdbJudicial");
    rdbJudicial->setChecked(true);
    rdbAdministrativo = nomeRelC(new QRadioButton(QStringLiteral("Layout administrativo"), opcoes), "rdbAdministrativo");
    chbInterna = nomeRelC(new QCheckBox(sRelC("Exibir Movimentações Internas"), opcoes), "chbInterna");
    chbInterna->setChecked(true);
    chbFinanceira = nomeRelC(new QCheckBox(sRelC("Exibir Movimentações Financeiras"), opcoes), "chbFinanceira");
    chbFinanceira->setChecked(true);
    chkBoxFrenteVerso = nomeRelC(new QCheckBox(QStringLiteral("Imprime frente/verso?"), opcoes), "chkBoxFrenteVerso");
    go->addWidget(chbIdentificadora, 0, 0);
    go->addWidget(rdbJudicial, 0, 1);
    go->addWidget(rdbAdministrativo, 0, 2);
    go->addWidget(chbInterna, 1, 0);
    go->addWidget(chbFinanceira, 1, 1);
    go->addWidget(chkBoxFrenteVerso, 1, 2);
    raiz->addWidget(opcoes);

    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    Button1 = nomeRelC(new QPushButton(QStringLiteral("Imprimir"), this), "Button1");
    baixo->addWidget(Button1);
    raiz->addLayout(baixo);

    ui::conecta(edtCliente, &QLineEdit::textChanged, this, [this] { edtClienteChange(); });
    ui::conecta(edtSetor, &QLineEdit::textChanged, this, [this] { edtSetorChange(); });
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCliente->text()));
        edtCliente->setFocus();
    });
    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] {
        edtSetor->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), edtSetor->text()));
        edtSetor->setFocus();
    });
    ui::conecta(cbxValor, &QComboBox::currentIndexChanged, this, [this] { cbxValorChange(); });
    ui::conecta(limpaValor, &QToolButton::clicked, this, [this] {
        cbxValor->setCurrentIndex(0);
        edtValor1->clear();
        edtValor2->clear();
        cbxValorChange();
    });
    auto* contas = static_cast<ListaContas*>(dblProjetoConta);
    contas->aoAbrir = [this] { ui::executa(this, [this] { dblProjetoContaDropDown(); }); };
    contas->aoFechar = [this] { ui::executa(this, [this] { dblProjetoContaCloseUp(); }); };
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TfrmRelContingencia::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui_common::DesabilitaMinimizar(this);
}

void TfrmRelContingencia::edtClienteChange()
{
    dblProjetoConta->setCurrentIndex(0);
    lblCliente->setText(LeNomeClienteContingencia(core::database(), edtCliente->text()));
}

void TfrmRelContingencia::edtSetorChange()
{
    lblSetor->setText(LeNomeSetorContingencia(core::database(), edtSetor->text()));
}

void TfrmRelContingencia::cbxValorChange()
{
    const bool entre = ComparaDoItem(cbxValor->currentIndex()) == ComparaValor::Entre;
    lblE->setVisible(entre);
    edtValor2->setVisible(entre);
}

void TfrmRelContingencia::preencheContas(const QString& cliente)
{
    const QString atual = chaveRelC(dblProjetoConta);
    dblProjetoConta->blockSignals(true);
    dblProjetoConta->clear();
    dblProjetoConta->addItem(QString(), QString());
    for (const auto& [chave, texto] : LeContasContingencia(core::database(), cliente)) dblProjetoConta->addItem(texto, chave);
    const int i = dblProjetoConta->findData(atual);
    dblProjetoConta->setCurrentIndex(i < 0 ? 0 : i);
    dblProjetoConta->blockSignals(false);
}

// With no client typed the list offers every account.
void TfrmRelContingencia::dblProjetoContaDropDown() { preencheContas(edtCliente->text()); }

void TfrmRelContingencia::dblProjetoContaCloseUp() { preencheContas(QString()); }

FiltroContingencia TfrmRelContingencia::filtro() const
{
    FiltroContingencia f;
    f.cliente = edtCliente->text();
    f.fase = chaveRelC(dblEsfera);
    f.acao = edtAcao->text();
    f.numero = edtNumero->text();
    f.tribunal = chaveRelC(dblTribunal);
    f.vara = chaveRelC(dblVara);
    f.assunto = edtAssunto->text();
    f.compara = ComparaDoItem(cbxValor->currentIndex());
    f.pSucesso = chaveRelC(dblPSucesso);
    f.comarca = chaveRelC(dblComarca);
    f.conta = chaveRelC(dblProjetoConta);
    f.pasta = edtPasta->text();
    f.setor = edtSetor->text();
    f.grupoEconomico = chaveRelC(dblGrupoEconomico);
    f.contaNoCabecalho = chbIdentificadora->isChecked();
    f.internas = chbInterna->isChecked();
    f.financeiras = chbFinanceira->isChecked();
    return f;
}

void TfrmRelContingencia::Button1Click()
{
    FiltroContingencia f = filtro();
    const auto valores = LeValoresFiltro(f.compara, edtValor1->text(), edtValor2->text());
    if (!valores) {
        ui::warning(QStringLiteral("Valores incorretos. Favor verificar."));
        return;
    }
    f.valor1 = valores->valor1;
    f.valor2 = valores->valor2;
    const QString dataTexto = edtData->text().remove(QLatin1Char('/')).trimmed();
    if (!dataTexto.isEmpty()) {
        f.data = QDate::fromString(edtData->text(), QStringLiteral("dd/MM/yyyy"));
        if (!f.data.isValid()) {
            ui::error(QStringLiteral("'%1' não é uma data válida").arg(edtData->text()));
            return;
        }
    }
    db::Database& db = core::database();
    if (LeCabecalhosContingencia(db, f).isEmpty()) {
        ui::information(sRelC("Não foram encontrados registros para os filtros informados."));
        return;
    }
    DadosContingencia d;
    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(core::session().unit);
    d.empresa = shell::programa().perfil.RazaoSocial.isEmpty() ? e.nome : shell::programa().perfil.RazaoSocial;
    d.logo = e.logo;
    d.data = QDate::currentDate();
    d.administrativo = rdbAdministrativo->isChecked();
    d.duplex = chkBoxFrenteVerso->isChecked();
    d.processos = LeProcessosContingencia(db, f);
    d.garantias = LeGarantiasContingencia(db, f);
    d.movimentos = LeMovimentacoesContingencia(db, f);
    auto r = RelContingencia(d);
    ui_common::ExibeRelatorio(*r, sRelC("Relatório de contingências fiscais"));
}

} // namespace lavrix::case_utilities
