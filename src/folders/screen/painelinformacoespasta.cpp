#include "folders/screen/painelinformacoespasta.h"

#include "core/session.h"
#include "folders/data/telapastasdados.h"
#include "folders/parties/paineloutraparte.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/rules/statuspasta.h"
#include "folders/rules/telapastas_regras.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::folders {

PainelInformacoesPasta::PainelInformacoesPasta(ContextoPasta& contexto, QWidget* tela, QWidget* parent)
    : QWidget(parent), m_pastas(contexto.pastas())
{
    using ::lavrix::text::s;
    using ::lavrix::text::texto;
    setObjectName(s("tsInformacoes"));
    auto* g = new QGridLayout(this);
    int linha = 0;
    const auto rotulo = [&](const char* t, int col = 0) {
        auto* l = new QLabel(s(t), this);
        g->addWidget(l, linha, col);
        return l;
    };
    Tpastas* p = &m_pastas;

    // Unit (with the unit-sector link) and cost sector.
    rotulo("Unidade:")->setObjectName(s("lblUnidade"));
    cbUnidade = new QComboBox(this);
    cbUnidade->setObjectName(s("cbUnidade"));
    cbUnidade->addItem(QString(), QString());
    for (const UnidadePasta& u : UnidadesDaPasta(core::database())) cbUnidade->addItem(u.descricao, u.codigo);
    db::bindComboBox(cbUnidade, p, s("Unidade"));
    btnLimpaUnidade = new QPushButton(s("X"), this);
    btnLimpaUnidade->setObjectName(s("btnLimpaUnidadePasta"));
    btnLimpaUnidade->setToolTip(s("Limpar a unidade"));
    btnLimpaUnidade->setFixedWidth(24);
    g->addWidget(cbUnidade, linha, 1, 1, 2);
    g->addWidget(btnLimpaUnidade, linha, 3);
    ++linha;
    rotulo("Setor:");
    edtSetor = new QLineEdit(this);
    edtSetor->setObjectName(s("edtSetorPasta"));
    db::bindEdit(edtSetor, p, s("Setor"));
    btnSetor = new QPushButton(s("..."), this);
    btnSetor->setObjectName(s("btnSetorPasta"));
    btnSetor->setFixedWidth(28);
    lblSetorDescricao = new QLabel(this);
    lblSetorDescricao->setObjectName(s("lblSetorDescricao"));
    db::bindLabel(lblSetorDescricao, p, s("Setor_ext"));
    g->addWidget(edtSetor, linha, 1);
    g->addWidget(btnSetor, linha, 2);
    g->addWidget(lblSetorDescricao, linha, 3, 1, 3);
    ++linha;

    // Client.
    rotulo("Cliente:");
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtClientePasta"));
    db::bindEdit(edtCliente, p, s("Cliente"));
    btnCliente = new QPushButton(s("..."), this);
    btnCliente->setObjectName(s("btnClientePasta"));
    btnCliente->setFixedWidth(28);
    lblClienteNome = new QLabel(this);
    lblClienteNome->setObjectName(s("lblClienteNome"));
    db::bindLabel(lblClienteNome, p, s("Cliente_ext"));
    g->addWidget(edtCliente, linha, 1);
    g->addWidget(btnCliente, linha, 2);
    g->addWidget(lblClienteNome, linha, 3, 1, 3);
    ++linha;

    // Key: code, number, full key.
    rotulo("Código:");
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(s("edtCodigo"));
    edtCodigo->setMaxLength(10);
    db::bindEdit(edtCodigo, p, s("Codigo"));
    g->addWidget(edtCodigo, linha, 1);
    rotulo("Número:", 2);
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName(s("edtNumero"));
    edtNumero->setMaxLength(14);
    db::bindEdit(edtNumero, p, s("Numero"));
    g->addWidget(edtNumero, linha, 3);
    btnNumerar = new QPushButton(s("&Numerar"), this);
    btnNumerar->setObjectName(s("btnNumerar"));
    g->addWidget(btnNumerar, linha, 4);
    ++linha;
    rotulo("Pasta:");
    edtCodigoComp = new QLineEdit(this);
    edtCodigoComp->setObjectName(s("edtCodigoComp"));
    edtCodigoComp->setReadOnly(true);
    db::bindEdit(edtCodigoComp, p, s("Codigo_Comp"));
    g->addWidget(edtCodigoComp, linha, 1);
    rotulo("Identificador do cliente:", 2)->setObjectName(s("lblRefCliente"));
    edtRefCliente = new QLineEdit(this);
    edtRefCliente->setObjectName(s("edtRefClientePasta"));
    db::bindEdit(edtRefCliente, p, s("RefCliente"));
    g->addWidget(edtRefCliente, linha, 3);
    btnNumeraReferencia = new QPushButton(s("<-- Numerar"), this);
    btnNumeraReferencia->setObjectName(s("btnNumeraReferencia"));
    btnNumeraReferencia->hide();
    g->addWidget(btnNumeraReferencia, linha, 4);
    ++linha;

    rotulo("Descrição:");
    auto* descricao = new QLineEdit(this);
    descricao->setObjectName(s("edtDescricaoPasta"));
    db::bindEdit(descricao, p, s("Descricao"));
    g->addWidget(descricao, linha, 1, 1, 5);
    ++linha;
    rotulo("Status:");
    auto* status = new QComboBox(this);
    status->setObjectName(s("cbStatus"));
    status->addItems(statusPasta());
    db::bindComboBox(status, p, s("Status"));
    g->addWidget(status, linha, 1);
    ++linha;
    // Other parties, their lawyers, the coded, involved and contrary parties
    // and the co-litigants.
    outraParte = new PainelOutraParte(contexto, tela, this);
    memOutraParte = outraParte->memo();
    g->addWidget(outraParte, linha, 0, 1, 6);
    ++linha;

    auto* acoes = new QHBoxLayout;
    btnImprimir = new QPushButton(s("Imprimir Pasta"), this);
    btnImprimir->setObjectName(s("btnImprimir"));
    btnSeguranca = new QPushButton(s("Segurança"), this);
    btnSeguranca->setObjectName(s("btnSeguranca"));
    chkConfidencial = new QCheckBox(s("CONFIDENCIAL"), this);
    chkConfidencial->setObjectName(s("chkConfidencial"));
    chkConfidencial->setVisible(false);
    db::bindCheckBox(chkConfidencial, p, s("pasta_confidencial"), 1);
    acoes->addWidget(btnImprimir);
    acoes->addWidget(btnSeguranca);
    acoes->addWidget(chkConfidencial);
    acoes->addStretch(1);
    g->addLayout(acoes, linha, 0, 1, 6);
    g->setRowStretch(linha + 1, 1);
    g->setColumnStretch(5, 1);

    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] {
        if (cbUnidade->currentIndex() <= 0) return;
        if (!m_pastas.isEditing()) m_pastas.edit();
        m_pastas.setValue(s("Unidade"), QVariant());
    });
    ui::conecta(edtCliente, &QLineEdit::textEdited, this, [this](const QString&) {
        // On insert a key typed before the client is cleared when it no
        // longer matches the client.
        if (m_pastas.state() != db::DataSetState::Insert) return;
        const QString cliente = edtCliente->text().trimmed();
        if (!ChaveDoCliente(texto(m_pastas.value(s("Codigo"))), cliente,
                            [&cliente] { return ShortCodeDoCliente(core::database(), cliente); }))
            for (const char* c : {"Codigo", "Numero", "Codigo_Comp"}) m_pastas.setValue(s(c), QVariant());
    });
}

} // namespace lavrix::folders
