#include "registries/screens/painelcadastrocliente.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "registries/rules/cliente_regras.h"
#include "registries/rules/cliente_regras_gravacao.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace lavrix::registries {

namespace {

QLineEdit* campoCadastroCliente(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                                const QString& coluna, int linha, int col, int span = 1, int tamanho = 0)
{
    return campoRotulado(g, pai, rs, nome, rotulo, coluna, linha, col, span, tamanho);
}

// The address fields with number and complement from row `linha` of g: the
// main columns or their billing twins. Answers the street edit.
QLineEdit* blocoEnderecoCliente(QGridLayout* g, QWidget* pai, db::RecordSet* r, bool cobranca, int linha)
{
    struct Campo {
        const char* nome;
        const char* rotulo;
        const char* coluna;
        const char* colunaCobranca;
        int linha, col, span, tamanho;
    };
    static const Campo campos[] = {
        {"Endereco", "Endereço", "Endereco", "Cob_endereco", 0, 0, 2, 0},
        {"Numero", "Número", "Numero", "Cob_Numero", 0, 3, 1, 0},
        {"Complemento", "Complemento", "Complemento", "Cob_Complemento", 1, 0, 2, 0},
        {"Bairro", "Bairro", "Bairro", "Cob_Bairro", 1, 3, 1, 0},
        {"Cidade", "Cidade", "Cidade", "Cob_Cidade", 2, 0, 2, 0},
        {"UF", "UF", "UF", "Cob_UF", 2, 3, 1, 2},
        {"Cep", "CEP", "Cep", "Cob_CEP", 3, 0, 1, 0},
        {"Pais", "País", "Pais", "Cob_pais", 3, 3, 1, 0},
    };
    QLineEdit* rua = nullptr;
    for (const Campo& c : campos) {
        QLineEdit* e = campoCadastroCliente(
            g, pai, r, QStringLiteral("edt") + (cobranca ? QStringLiteral("Cob") : QString()) + QLatin1String(c.nome),
            QString::fromUtf8(c.rotulo), QLatin1String(cobranca ? c.colunaCobranca : c.coluna), linha + c.linha, c.col, c.span,
            c.tamanho);
        if (!rua) rua = e;
    }
    return rua;
}

} // namespace

QHBoxLayout* comboComLimpaCliente(QComboBox* combo, const QString& nome, db::RecordSet* cliente, const QString& coluna,
                                  const QVariant& vazio)
{
    auto* l = new QHBoxLayout;
    auto* b = criaBotao(combo->parentWidget(), nome, QStringLiteral("X"));
    b->setMaximumWidth(28);
    l->addWidget(combo, 1);
    l->addWidget(b);
    ui::conecta(b, &QPushButton::clicked, combo, [cliente, coluna, vazio] {
        if (!cliente->isActive() || cliente->isEmpty() || cliente->value(coluna).toString().isEmpty()) return;
        if (!cliente->isEditing()) cliente->edit();
        cliente->setValue(coluna, vazio);
    });
    return l;
}

PainelCadastroCliente::PainelCadastroCliente(db::RecordSet* cliente, db::RecordSet* unidades, db::RecordSet* grupos,
                                             db::RecordSet* setores, QWidget* parent)
    : QWidget(parent), m_cliente(cliente)
{
    setObjectName(QStringLiteral("tbsCliente"));
    auto* g = new QGridLayout(this);
    db::RecordSet* r = cliente;
    edtCodigo = campoCadastroCliente(g, this, r, QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1,
                                     TamanhoMaximoCodigoCliente);
    ui_common::aceitaCPFCNPJPontuado(edtCodigo);
    edtShortCode = campoCadastroCliente(g, this, r, QStringLiteral("edtShortCode"), QStringLiteral("Número (senha e pastas)"),
                                        QStringLiteral("Short_code"), 0, 2);
    BtNumerar = criaBotao(this, QStringLiteral("BtNumerar"), QStringLiteral("&Numerar"));
    g->addWidget(BtNumerar, 0, 4, Qt::AlignLeft);
    edtNome = campoCadastroCliente(g, this, r, QStringLiteral("edtNome"), QStringLiteral("Nome"), QStringLiteral("Nome"), 1, 0, 4);
    edtRazao = campoCadastroCliente(g, this, r, QStringLiteral("edtRazao"), QStringLiteral("Razão Social"), QStringLiteral("Razao"), 2, 0, 4);
    for (QLineEdit* e : {edtCodigo, edtNome, edtShortCode}) ui_common::pintaControle(e, ui_common::corObrigatoria());
    blocoEnderecoCliente(g, this, r, false, 3);

    auto* gc = new QGroupBox(QStringLiteral("Endereço de Cobrança"), this);
    gc->setObjectName(QStringLiteral("gbCobranca"));
    auto* lc = new QGridLayout(gc);
    QLineEdit* cob = blocoEnderecoCliente(lc, gc, r, true, 0);
    g->addWidget(gc, 7, 0, 1, 5);

    campoCadastroCliente(g, this, r, QStringLiteral("edtFone1"), QStringLiteral("Telefone 1"), QStringLiteral("Fone1"), 8, 0);
    campoCadastroCliente(g, this, r, QStringLiteral("edtFone2"), QStringLiteral("Telefone 2"), QStringLiteral("Fone2"), 8, 2);
    campoCadastroCliente(g, this, r, QStringLiteral("edtFax"), QStringLiteral("Fax"), QStringLiteral("Fax"), 9, 0);
    QLineEdit* email =
        campoCadastroCliente(g, this, r, QStringLiteral("edtEmail"), QStringLiteral("E-mail"), QStringLiteral("E_mail"), 9, 2, 2);
    campoCadastroCliente(g, this, r, QStringLiteral("edtContato"), QStringLiteral("Contato"), QStringLiteral("Contato"), 10, 0);
    campoCadastroCliente(g, this, r, QStringLiteral("edtInscricao"), QStringLiteral("Inscrição Estadual"), QStringLiteral("Inscricao"), 10, 2);
    campoCadastroCliente(g, this, r, QStringLiteral("edtInscricaoM"), QStringLiteral("Inscrição Municipal"), QStringLiteral("InscricaoM"),
                         11, 0);
    edtAniversario = campoCadastroCliente(g, this, nullptr, QStringLiteral("edtAniversario"), QStringLiteral("Aniversário"), {}, 11, 2);
    edtAniversario->setPlaceholderText(QStringLiteral("DD/MM"));

    auto* lu = new QLabel(QStringLiteral("Unidade"), this);
    cbUnidade = new QComboBox(this);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    db::bindLookupCombo(cbUnidade, r, QStringLiteral("Unidade"), unidades, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lu->setBuddy(cbUnidade);
    g->addWidget(lu, 12, 0);
    g->addLayout(comboComLimpaCliente(cbUnidade, QStringLiteral("btnLimpaUnidade"), r, QStringLiteral("Unidade"), QVariant()), 12, 1);
    auto* lg = new QLabel(QStringLiteral("Grupo Econômico"), this);
    // While open the list offers only active groups; closed, an inactive
    // group of an old client still shows its name.
    auto* listaGrupos = new ui_common::ListaRestrita(this);
    auto inativos = std::make_shared<QStringList>();
    listaGrupos->setPreparo([grupos, inativos] {
        inativos->clear();
        if (!grupos->isActive()) return;
        for (int i = 0; i < grupos->recordCount(); ++i)
            if (grupos->valueAt(i, QStringLiteral("Inativo")).toInt() != 0)
                *inativos << grupos->valueAt(i, QStringLiteral("Codigo")).toString().trimmed();
    });
    listaGrupos->setFiltro([listaGrupos, inativos](int linha) {
        const QVariant chave = listaGrupos->itemData(linha);
        return chave.isNull() || !inativos->contains(chave.toString().trimmed());
    });
    cbGrupoEco = listaGrupos;
    cbGrupoEco->setObjectName(QStringLiteral("cbGrupoEco"));
    db::bindLookupCombo(cbGrupoEco, r, QStringLiteral("GrupoCli"), grupos, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lg->setBuddy(cbGrupoEco);
    g->addWidget(lg, 12, 2);
    g->addLayout(comboComLimpaCliente(cbGrupoEco, QStringLiteral("btnLimpaGrupoEco"), r, QStringLiteral("GrupoCli"), QString()), 12, 3);

    auto* caixas = new QHBoxLayout;
    auto* filial = new QCheckBox(QStringLiteral("Filial"), this);
    filial->setObjectName(QStringLiteral("chkFilial"));
    db::bindCheckBox(filial, r, QStringLiteral("Filial"), 1, 0);
    chkExterior = new QCheckBox(QStringLiteral("Cliente no exterior"), this);
    chkExterior->setObjectName(QStringLiteral("chkExterior"));
    db::bindCheckBox(chkExterior, r, QStringLiteral("Ing"), 1, 0);
    auto* pf = new QCheckBox(QStringLiteral("Pessoa física"), this);
    pf->setObjectName(QStringLiteral("chkPessoaFisica"));
    db::bindCheckBox(pf, r, QStringLiteral("pessoa_fisica"), 1, 0);
    for (QCheckBox* c : {filial, chkExterior, pf}) caixas->addWidget(c);
    caixas->addStretch(1);
    g->addLayout(caixas, 13, 0, 1, 5);

    gbAcessoRestrito = new QGroupBox(QStringLiteral("Acesso a área restrita"), this);
    gbAcessoRestrito->setObjectName(QStringLiteral("gbAcessoRestrito"));
    auto* la = new QGridLayout(gbAcessoRestrito);
    edtLogin = campoCadastroCliente(la, gbAcessoRestrito, r, QStringLiteral("edtLogin"), QStringLiteral("Login"), QStringLiteral("Login"), 0, 0);
    edtSenhaLogin = campoCadastroCliente(la, gbAcessoRestrito, r, QStringLiteral("edtSenhaLogin"), QStringLiteral("Senha"),
                                         QStringLiteral("SenhaLogin"), 0, 2);
    edtSenhaLogin->setEchoMode(QLineEdit::Password);
    g->addWidget(gbAcessoRestrito, 14, 0, 1, 2);
    gbNFSe = new QGroupBox(QStringLiteral("NFSe"), this);
    gbNFSe->setObjectName(QStringLiteral("gbNFSe"));
    auto* ln = new QGridLayout(gbNFSe);
    campoCadastroCliente(ln, gbNFSe, r, QStringLiteral("edtCodMunicipio"), QStringLiteral("Código do município"),
                         QStringLiteral("codigo_municipio"), 0, 0);
    btnMunicipio = criaBotao(gbNFSe, QStringLiteral("btnMunicipio"), QStringLiteral("..."));
    btnMunicipio->setMaximumWidth(28);
    ln->addWidget(btnMunicipio, 0, 2);
    g->addWidget(gbNFSe, 14, 2, 1, 3);

    // The client's cost sector, shown only when the settings use it.
    lblSetor = new QLabel(QStringLiteral("Setor de Custo"), this);
    lblSetor->setObjectName(QStringLiteral("lblSetor"));
    cbSetor = new QComboBox(this);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    db::bindLookupCombo(cbSetor, r, QStringLiteral("setor"), setores, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lblSetor->setBuddy(cbSetor);
    g->addWidget(lblSetor, 15, 0);
    g->addLayout(comboComLimpaCliente(cbSetor, QStringLiteral("btnLimpaSetor"), r, QStringLiteral("setor"), QString()), 15, 1);
    g->setRowStretch(16, 1);

    // While a new row is typed, entering the billing address or the e-mail
    // copies the main address into the billing columns.
    auto copiaAoEntrar = [this] {
        if (m_cliente->state() == db::DataSetState::Insert
            && m_cliente->value(QStringLiteral("Cob_endereco")).toString().trimmed().isEmpty())
            CopiaEnderecoCobranca(*m_cliente);
    };
    connect(qApp, &QApplication::focusChanged, this, [this, cob, email, copiaAoEntrar](QWidget*, QWidget* agora) {
        if (agora == cob || agora == email) ui::executa(this, copiaAoEntrar);
    });
    ui::conecta(edtShortCode, &QLineEdit::editingFinished, this, [this] {
        const QString codigo = m_cliente->value(QStringLiteral("Short_code")).toString();
        if (m_cliente->isEditing() && codigo != codigo.trimmed()) m_cliente->setValue(QStringLiteral("Short_code"), codigo.trimmed());
    });
}

} // namespace lavrix::registries
