#include "registries/screens/tfrm_copia_providencia.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/advogado_regras.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;

// City entries: "<Cidade> - <UF>", the city and state as data.
void preencheCapitais(QComboBox* c)
{
    c->addItem(QString());
    db::Query q = core::database().query(ConsultaCapitais(false));
    q.exec();
    while (q.next()) c->addItem(q.value(0).toString(), QStringList{q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
}

void preencheTipos(QComboBox* c)
{
    c->addItem(QString(), QString());
    db::Query q = core::database().query(ConsultaTiposServico());
    q.exec();
    while (q.next()) c->addItem(q.value(1).toString(), q.value(0).toString());
}

int indiceCapital(const QComboBox* c, const QString& cidade, const QString& uf)
{
    for (int i = 1; i < c->count(); ++i) {
        const QStringList d = c->itemData(i).toStringList();
        if (d.value(0) == cidade && d.value(1) == uf) return i;
    }
    return -1;
}

QLineEdit* linha(QGridLayout* g, QWidget* pai, const char* nome, const QString& rotulo, int l, int c)
{
    return campoRotulado(g, pai, nullptr, QLatin1String(nome), rotulo, {}, l, c);
}

QComboBox* lista(QGridLayout* g, QWidget* pai, const char* nome, const QString& rotulo, int l)
{
    auto* r = new QLabel(rotulo, pai);
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    r->setBuddy(c);
    g->addWidget(r, l, 0);
    g->addWidget(c, l, 1);
    return c;
}

QPushButton* botaoAo(QGridLayout* g, QWidget* pai, const char* nome, const QString& texto, const QString& dica, int l, int c)
{
    auto* b = criaBotao(pai, QLatin1String(nome), texto);
    b->setMaximumWidth(28);
    b->setToolTip(dica);
    g->addWidget(b, l, c);
    return b;
}

QString cidadeDe(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentData().toStringList().value(0) : QString(); }

} // namespace

TFrm_Copia_Providencia::TFrm_Copia_Providencia(const OrigemProvidencia& origem, QWidget* parent)
    : QDialog(parent), m_origem(origem)
{
    setObjectName(QStringLiteral("TFrm_Copia_Providencia"));
    setWindowTitle(s("Copia de Providência"));
    setMinimumWidth(480);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* raiz = new QVBoxLayout(this);

    auto* de = new QGroupBox(QStringLiteral("De : "), this);
    de->setObjectName(QStringLiteral("gbOrigem"));
    auto* gd = new QGridLayout(de);
    cbComarcaOrigem = lista(gd, de, "cbComarcaOrigem", QStringLiteral("Comarca"), 0);
    cbTipoOrigem = lista(gd, de, "cbTipoOrigem", s("Tipo de Serviço"), 1);
    auto* limpaTipo = botaoAo(gd, de, "btnLimpaTipoOrigem", QStringLiteral("X"),
                              s("Copiar todos os serviços da Comarca/UF de origem"), 1, 2);
    edtUFOrigem = linha(gd, de, "edtUFOrigem", QStringLiteral("UF"), 2, 0);
    edtValorOrigem = linha(gd, de, "edtValorOrigem", QStringLiteral("Valor"), 3, 0);
    auto* limpaValor = botaoAo(gd, de, "btnLimpaValorOrigem", QStringLiteral("X"), QStringLiteral("Limpar o valor"), 3, 2);
    edtEmailOrigem = linha(gd, de, "edtEmailOrigem", QStringLiteral("E-mail"), 4, 0);
    edtOutrosOrigem = linha(gd, de, "edtOutrosOrigem", QStringLiteral("Outros Emails"), 5, 0);
    raiz->addWidget(de);

    auto* para = new QGroupBox(QStringLiteral("Para : "), this);
    para->setObjectName(QStringLiteral("gbDestino"));
    auto* gp = new QGridLayout(para);
    cbComarcaDestino = lista(gp, para, "cbComarcaDestino", QStringLiteral("Comarca"), 0);
    auto* limpaComarca = botaoAo(gp, para, "btnLimpaComarcaDestino", QStringLiteral("X"), QStringLiteral("Limpar a comarca"), 0, 2);
    auto* pesquisa = botaoAo(gp, para, "btnPesquisaComarca", QStringLiteral("..."), QStringLiteral("Pesquisar a comarca"), 0, 3);
    edtUFDestino = linha(gp, para, "edtUFDestino", QStringLiteral("UF"), 1, 0);
    edtUFDestino->setMaxLength(2);
    cbTipoDestino = lista(gp, para, "cbTipoDestino", s("Tipo de Serviço"), 2);
    auto* limpaTipoDest = botaoAo(gp, para, "btnLimpaTipoDestino", QStringLiteral("X"), s("Limpar o tipo de serviço"), 2, 2);
    edtValorDestino = linha(gp, para, "edtValorDestino", QStringLiteral("Valor"), 3, 0);
    edtValorDestino->setText(QStringLiteral("0,00"));
    edtEmailDestino = linha(gp, para, "edtEmailDestino", QStringLiteral("E-mail"), 4, 0);
    edtOutrosDestino = linha(gp, para, "edtOutrosDestino", QStringLiteral("Outros Emails"), 5, 0);
    raiz->addWidget(para);

    auto* b = new QHBoxLayout;
    b->addStretch(1);
    btnAplicar = criaBotao(this, QStringLiteral("btnAplicar"), QStringLiteral("Aplicar"));
    auto* fechar = criaBotao(this, QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
    b->addWidget(btnAplicar);
    b->addWidget(fechar);
    raiz->addLayout(b);

    // The lists, then the source's values in both groups.
    for (QComboBox* c : {cbComarcaOrigem, cbComarcaDestino}) preencheCapitais(c);
    for (QComboBox* c : {cbTipoOrigem, cbTipoDestino}) preencheTipos(c);
    for (QComboBox* c : {cbComarcaOrigem, cbComarcaDestino}) c->setCurrentIndex(std::max(0, indiceCapital(c, origem.comarca, origem.uf)));
    for (QComboBox* c : {cbTipoOrigem, cbTipoDestino}) c->setCurrentIndex(std::max(0, c->findData(origem.tipoServico)));
    const auto valor = Currency::parse(origem.valor);
    edtValorOrigem->setText(valor && *valor > Currency() ? valor->toBr(2) : QString());
    edtValorDestino->setText(edtValorOrigem->text().isEmpty() ? QStringLiteral("0,00") : edtValorOrigem->text());
    edtUFOrigem->setText(origem.uf);
    edtUFDestino->setText(origem.uf);
    for (QLineEdit* e : {edtEmailOrigem, edtEmailDestino}) e->setText(origem.email);
    for (QLineEdit* e : {edtOutrosOrigem, edtOutrosDestino}) e->setText(origem.outrosEmails);
    for (QWidget* w : std::initializer_list<QWidget*>{cbComarcaOrigem, cbTipoOrigem, edtUFOrigem, edtValorOrigem, edtEmailOrigem,
                                                      edtOutrosOrigem})
        w->setEnabled(false);
    if (!core::datamGer().LeParametroLogico(QStringLiteral("BackOfficeDeProvidencia")))
        for (QLineEdit* e : {edtOutrosOrigem, edtOutrosDestino}) {
            e->hide();
            if (auto* l = findChild<QLabel*>(QStringLiteral("lbl") + e->objectName().mid(3))) l->hide();
        }

    connect(edtUFDestino, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtUFDestino->cursorPosition();
        edtUFDestino->setText(t.toUpper());
        edtUFDestino->setCursorPosition(pos);
    });
    ui::conecta(cbComarcaDestino, &QComboBox::activated, this, [this] {
        if (cbComarcaDestino->currentIndex() > 0) edtUFDestino->setText(cbComarcaDestino->currentData().toStringList().value(1));
    });
    ui::conecta(limpaTipo, &QPushButton::clicked, this, [this] { cbTipoOrigem->setCurrentIndex(0); });
    ui::conecta(limpaValor, &QPushButton::clicked, this, [this] { edtValorOrigem->clear(); });
    ui::conecta(limpaComarca, &QPushButton::clicked, this, [this] { cbComarcaDestino->setCurrentIndex(0); });
    ui::conecta(limpaTipoDest, &QPushButton::clicked, this, [this] { cbTipoDestino->setCurrentIndex(0); });
    ui::conecta(pesquisa, &QPushButton::clicked, this, [this] { pesquisaComarca(); });
    ui::conecta(btnAplicar, &QPushButton::clicked, this, [this] { aplica(); });
    ui::conecta(fechar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

PedidoCopiaProvidencia TFrm_Copia_Providencia::pedido() const
{
    PedidoCopiaProvidencia p;
    p.advogado = m_origem.advogado;
    p.tipoOrigem = cbTipoOrigem->currentData().toString();
    // The source row's own city: the rows to copy are read by it even when
    // the city list does not hold it.
    p.comarcaOrigem = m_origem.comarca;
    p.ufOrigem = m_origem.uf;
    p.comarcaDestino = cidadeDe(cbComarcaDestino);
    p.ufDestino = edtUFDestino->text();
    p.tipoDestino = cbTipoDestino->currentData().toString();
    p.valorDestino = edtValorDestino->text();
    p.email = edtEmailDestino->text();
    p.outrosEmails = edtOutrosDestino->isVisible() || !edtOutrosDestino->isHidden() ? edtOutrosDestino->text() : QString();
    return p;
}

void TFrm_Copia_Providencia::aplica()
{
    const PedidoCopiaProvidencia p = pedido();
    if (CopiaProvidencia(core::database(), p) != ResultadoCopiaProvidencia::Copiado) return;
    const QString pergunta = p.tipoOrigem.isEmpty() ? s("Deseja adicionar mais registros?") : s("Deseja adicionar um novo registro ?");
    if (!ui::confirm(pergunta, QStringLiteral("Continuar"))) accept();
}

void TFrm_Copia_Providencia::pesquisaComarca()
{
    // The picker answers the city's Id.
    const QString atual = cbComarcaDestino->currentIndex() > 0 ? cbComarcaDestino->currentData().toStringList().value(2) : QString();
    const QString escolhida = ui_common::escolheCodigo(QStringLiteral("IniciaCapitais"), atual);
    if (escolhida.isEmpty() || escolhida == atual) return;
    for (int i = 1; i < cbComarcaDestino->count(); ++i)
        if (cbComarcaDestino->itemData(i).toStringList().value(2) == escolhida) {
            cbComarcaDestino->setCurrentIndex(i);
            edtUFDestino->setText(cbComarcaDestino->itemData(i).toStringList().value(1));
            return;
        }
}

} // namespace lavrix::registries
