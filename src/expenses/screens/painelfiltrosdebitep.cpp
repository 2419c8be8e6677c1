#include "expenses/screens/painelfiltrosdebitep.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

void preencheComboDebiteP(QComboBox* c, const QList<ItemListaDebites>& itens)
{
    c->clear();
    for (const ItemListaDebites& i : itens) c->addItem(i.nome.isEmpty() ? i.codigo : i.nome, i.codigo);
    c->setCurrentIndex(-1);
}

QString codigoComboDebiteP(const QComboBox* c)
{
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

QToolButton* botaoFiltroDebiteP(QWidget* pai, const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

QLineEdit* dataFiltroDebiteP(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(s("99/99/9999;_"));
    e->setMaximumWidth(90);
    return e;
}

} // namespace

PainelFiltrosDebiteP::PainelFiltrosDebiteP(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlFiltros"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);

    g->addWidget(new QLabel(s("Número"), this), 0, 0);
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName(s("edtNumero"));
    g->addWidget(edtNumero, 0, 1);

    g->addWidget(new QLabel(s("Cliente"), this), 1, 0);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtCliente"));
    g->addWidget(edtCliente, 1, 1);
    auto* btCliente = botaoFiltroDebiteP(this, s("btCliente"), s("..."), s("Escolher cliente"));
    g->addWidget(btCliente, 1, 2);
    ui::conecta(btCliente, &QToolButton::clicked, this,
                [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text())); });

    g->addWidget(new QLabel(s("Setor de custo"), this), 2, 0);
    edtSetor = new QLineEdit(this);
    edtSetor->setObjectName(s("edtSetor"));
    g->addWidget(edtSetor, 2, 1);
    auto* btSetor = botaoFiltroDebiteP(this, s("btSetor"), s("..."), s("Escolher setor de custo"));
    g->addWidget(btSetor, 2, 2);
    ui::conecta(btSetor, &QToolButton::clicked, this,
                [this] { edtSetor->setText(ui_common::escolheCodigo(s("IniciaSet"), edtSetor->text())); });

    cbAdvogado = lookup(g, s("cbAdvogado"), s("Advogado"), 3, 0);
    cbAdvServ = lookup(g, s("cbAdvServ"), s("Advogado  (se diferente do a creditar)"), 4, 0);
    cbTipo = lookup(g, s("cbTipo"), s("Tipo de serviço"), 5, 0);
    cbTipoDif = lookup(g, s("cbTipoDif"), s("Tipo de serviço diferente de"), 6, 0);

    cbUnidade = lookup(g, s("cbUnidade"), s("Unidade"), 0, 3);
    m_limpaUnidade = findChild<QToolButton*>(s("spUnidadeFiltro"));
    cbMoeda = lookup(g, s("cbMoeda"), s("Moeda"), 1, 3);
    m_rotuloMoeda = findChild<QLabel*>(s("lblcbMoeda"));
    m_limpaMoeda = findChild<QToolButton*>(s("spMoeda"));

    g->addWidget(new QLabel(s("Status"), this), 2, 3);
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(s("cbStatus"));
    g->addWidget(cbStatus, 2, 4);

    g->addWidget(new QLabel(s("Listar por"), this), 3, 3);
    cbOrdem = new QComboBox(this);
    cbOrdem->setObjectName(s("cbOrdem"));
    cbOrdem->addItems({s("Numero"), s("Advogado"), s("Cliente"), s("Data")});
    cbOrdem->setCurrentIndex(2);
    g->addWidget(cbOrdem, 3, 4);

    chkUsarDatas = new QCheckBox(s("Usar Datas"), this);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    g->addWidget(chkUsarDatas, 4, 3);
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(s("Início"), this));
    edtInicio = dataFiltroDebiteP(this, s("edtInicio"));
    datas->addWidget(edtInicio);
    datas->addWidget(new QLabel(s("Fim"), this));
    edtFim = dataFiltroDebiteP(this, s("edtFim"));
    datas->addWidget(edtFim);
    datas->addStretch(1);
    g->addLayout(datas, 4, 4, 1, 2);
    ui::conecta(chkUsarDatas, &QCheckBox::toggled, this, [this] { usarDatasMudou(); });

    chkTransferencia = new QCheckBox(s("Utiliza transferência entre contas"), this);
    chkTransferencia->setObjectName(s("chkTransferencia"));
    g->addWidget(chkTransferencia, 5, 3, 1, 3);
    chkGlosa = new QCheckBox(s("Glosar debite (estornar saldo para cliente)"), this);
    chkGlosa->setObjectName(s("chkGlosa"));
    chkGlosa->setEnabled(false);
    g->addWidget(chkGlosa, 6, 3, 1, 3);
    chkValorAdvogado = new QCheckBox(s("Apresentar o valor do advogado"), this);
    chkValorAdvogado->setObjectName(s("chkValorAdvogado"));
    g->addWidget(chkValorAdvogado, 7, 0, 1, 2);
    chkFrenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    g->addWidget(chkFrenteVerso, 7, 3, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);

    // Clicking the transfer box (not setting it at the start) frees the glosa box.
    ui::conecta(chkTransferencia, &QCheckBox::clicked, this, [this] { transferenciaMudou(); });
    ui::conecta(chkGlosa, &QCheckBox::toggled, this, [this](bool marcada) { emit glosaMudou(marcada); });
    ui::conecta(chkValorAdvogado, &QCheckBox::toggled, this, [this](bool marcado) { emit valorAdvogadoMudou(marcado); });
}

QComboBox* PainelFiltrosDebiteP::lookup(QGridLayout* g, const QString& nome, const QString& rotulo, int linha, int coluna)
{
    auto* l = new QLabel(rotulo, this);
    l->setObjectName(s("lbl") + nome);
    g->addWidget(l, linha, coluna);
    auto* c = new QComboBox(this);
    c->setObjectName(nome);
    g->addWidget(c, linha, coluna + 1);
    const QString limpa = nome == s("cbUnidade") ? s("spUnidadeFiltro") : s("sp") + nome.mid(2);
    auto* b = botaoFiltroDebiteP(this, limpa, s("X"), s("Limpar"));
    g->addWidget(b, linha, coluna + 2);
    ui::conecta(b, &QToolButton::clicked, this, [c] { c->setCurrentIndex(-1); });
    return c;
}

void PainelFiltrosDebiteP::preencheListas(db::Database& db)
{
    const QList<ItemListaDebites> advogados = AdvogadosAtivosDebites(db);
    preencheComboDebiteP(cbAdvogado, advogados);
    preencheComboDebiteP(cbAdvServ, advogados);
    const QList<ItemListaDebites> tipos = TiposDebitePagamento(db);
    preencheComboDebiteP(cbTipo, tipos);
    preencheComboDebiteP(cbTipoDif, tipos);
    preencheComboDebiteP(cbUnidade, UnidadesDebitePagamento(db));
    preencheComboDebiteP(cbMoeda, MoedasDebitePagamento(db));
}

void PainelFiltrosDebiteP::defineStatus(const QStringList& itens, bool habilitado)
{
    cbStatus->clear();
    cbStatus->addItems(itens);
    cbStatus->setCurrentIndex(int(itens.size()) - 1);
    cbStatus->setEnabled(habilitado);
}

void PainelFiltrosDebiteP::defineUnidades(bool todasUnidades, const QString& unidadeUsuario)
{
    cbUnidade->setEnabled(todasUnidades);
    m_limpaUnidade->setEnabled(todasUnidades);
    if (!unidadeUsuario.isEmpty()) {
        const int i = cbUnidade->findData(unidadeUsuario);
        if (i >= 0) {
            cbUnidade->setCurrentIndex(i);
        } else {
            cbUnidade->addItem(unidadeUsuario, unidadeUsuario);
            cbUnidade->setCurrentIndex(cbUnidade->count() - 1);
        }
    }
}

void PainelFiltrosDebiteP::defineMoedaVisivel(bool visivel)
{
    m_rotuloMoeda->setVisible(visivel);
    cbMoeda->setVisible(visivel);
    m_limpaMoeda->setVisible(visivel);
}

void PainelFiltrosDebiteP::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PainelFiltrosDebiteP::defineTransferencia(bool marcada) { chkTransferencia->setChecked(marcada); }

void PainelFiltrosDebiteP::transferenciaMudou()
{
    chkGlosa->setEnabled(chkTransferencia->isChecked());
    if (!chkTransferencia->isChecked()) chkGlosa->setChecked(false);
}

void PainelFiltrosDebiteP::usarDatasMudou()
{
    const bool usar = chkUsarDatas->isChecked();
    edtInicio->setEnabled(usar);
    edtFim->setEnabled(usar);
    if (!usar) {
        edtInicio->clear();
        edtFim->clear();
    }
}

void PainelFiltrosDebiteP::focaInicio()
{
    if (edtInicio->isEnabled()) edtInicio->setFocus();
}

FiltroPagamentoDebites PainelFiltrosDebiteP::filtro() const
{
    FiltroPagamentoDebites f;
    f.glosa = chkGlosa->isChecked();
    f.transferencia = chkTransferencia->isChecked();
    f.numero = edtNumero->text().trimmed();
    f.advogado = codigoComboDebiteP(cbAdvogado);
    f.cliente = edtCliente->text().trimmed();
    f.setor = edtSetor->text().trimmed();
    f.tipoDeb = codigoComboDebiteP(cbTipo);
    f.tipoDebDiferente = codigoComboDebiteP(cbTipoDif);
    f.moeda = codigoComboDebiteP(cbMoeda);
    f.advServ = codigoComboDebiteP(cbAdvServ);
    f.usarDatas = chkUsarDatas->isChecked();
    f.inicio = edtInicio->text();
    f.fim = edtFim->text();
    f.unidade = codigoComboDebiteP(cbUnidade);
    f.ordem = OrdemListagemDebites(qBound(0, cbOrdem->currentIndex(), 3));
    return f;
}

bool PainelFiltrosDebiteP::transferencia() const { return chkTransferencia->isChecked(); }
bool PainelFiltrosDebiteP::glosa() const { return chkGlosa->isChecked(); }
QString PainelFiltrosDebiteP::cliente() const { return edtCliente->text().trimmed(); }
bool PainelFiltrosDebiteP::valorAdvogado() const { return chkValorAdvogado->isChecked(); }
void PainelFiltrosDebiteP::defineValorAdvogado(bool marcado) { chkValorAdvogado->setChecked(marcado); }
bool PainelFiltrosDebiteP::frenteVerso() const { return chkFrenteVerso->isChecked(); }

} // namespace lavrix::expenses
