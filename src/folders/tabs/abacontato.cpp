#include "folders/tabs/abacontato.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "core/services/segurancaregistro.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/screen/telasfilhas.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/tfrmbuscacontato.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacliente.h"
#include "platform/text/texthelpers.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

const char* const kAbaAbacontato = "Contato";

} // namespace

QString SqlContatosPasta()
{
    // Each half keeps the rows whose whole key ("OP"/"CC" and the number in
    // decimal) is a contact of the folder.
    return s("SELECT O.TipoOutraParte, substr(O.Fone, 1, 25) AS fone, substr(O.Cep, 1, 25) AS CEP, "
             "substr(O.UF, 1, 25) AS UF, substr(O.Cidade, 1, 35) AS Cidade, substr(O.Bairro, 1, 35) AS Bairro, "
             "substr(O.Descricao, 1, 45) AS Descricao, '' AS Cliente, 'OP' || CAST(O.I_Cod AS TEXT) AS Codigo, "
             "'' AS Desc_Contato FROM Rirod_Outra_Parte O "
             "WHERE 'OP' || CAST(O.I_Cod AS TEXT) IN "
             "(SELECT CodigoOutraParte FROM Rirod_ContatoPasta WHERE Codigo_Comp = :Codigo_Comp1) "
             "UNION ALL "
             "SELECT 999, substr(C.Fone1, 1, 25), '', '', '', '', substr(C.Nome, 1, 45), substr(C.Cliente, 1, 15), "
             "'CC' || CAST(C.I_Cod AS TEXT), substr(C.Descricao, 1, 45) FROM Rirod_Contato_Cli C "
             "WHERE 'CC' || CAST(C.I_Cod AS TEXT) IN "
             "(SELECT CodigoOutraParte FROM Rirod_ContatoPasta WHERE Codigo_Comp = :Codigo_Comp2) "
             "ORDER BY Codigo");
}

AbaContato::AbaContato(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    db::Database db = tela.pastas().database();
    m_lista.setDatabase(db);
    m_lista.setSql(SqlContatosPasta());
    m_lista.setReadOnly(true);

    m_contatos.setDatabase(db);
    m_contatos.setSql(s("SELECT * FROM Rirod_ContatoPasta WHERE Codigo_Comp = :pasta ORDER BY CP_Id"));
    m_contatos.setUpdateTable(s("Rirod_ContatoPasta"), {s("CP_Id")});
    // The contact's columns of the list row with the same whole key.
    const auto daLista = [this](const char* coluna, int tamanho) {
        return [this, coluna, tamanho](const QVariant& chave) -> QVariant {
            const QString k = texto(chave).trimmed();
            if (k.isEmpty() || !m_lista.isActive()) return {};
            const QVariant v = m_lista.lookup(s("Codigo"), {k}, s(coluna));
            if (v.isValid() && !v.isNull()) return texto(v).left(tamanho);
            return {};
        };
    };
    const auto nomeDaLista = daLista("Descricao", 40);
    m_contatos
        .addLookupField(s("C_Nome"), db::ColumnType::Text, s("CodigoOutraParte"),
                        [this, nomeDaLista](const QVariant& chave) -> QVariant {
                            const QVariant v = nomeDaLista(chave);
                            if (v.isValid()) return v;
                            // Chosen in the search and not stored yet.
                            const auto it = m_nomesEscolhidos.constFind(texto(chave).trimmed());
                            return it == m_nomesEscolhidos.constEnd() ? QVariant() : QVariant(it->left(40));
                        })
        .setDisplayLabel(s("Nome"));
    m_contatos.addLookupField(s("lk_cargo"), db::ColumnType::Text, s("CodigoOutraParte"), daLista("Desc_Contato", 100))
        .setDisplayLabel(s("Cargo"));
    m_contatos.addLookupField(s("C_fone"), db::ColumnType::Text, s("CodigoOutraParte"), daLista("fone", 25))
        .setDisplayLabel(s("Fone"));
    m_contatos
        .addCalculatedField(s("C_descricao"), db::ColumnType::Text,
                            [](const db::RecordView& r) -> QVariant { return texto(r.value(s("Descricao"))).left(30); })
        .setDisplayLabel(s("Descrição resumida"));
    // A new contact always belongs to the folder shown.
    m_contatos.onNewRecord = [this](db::RecordSet& ds) { ds.setValue(s("Codigo_Comp"), m_tela.pastaAtual()); };
    connect(&m_contatos, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { estado(); });
    connect(&m_contatos, &db::RecordSet::rowsReset, this, [this] { estado(); });

    if (QWidget* pagina = tela.paginaAba(s(kAbaAbacontato))) monta(pagina);
    tela.registraRamoAba(s(kAbaAbacontato), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(s(kAbaAbacontato), [this] { return m_contatos.isEditing(); });
    estado();
}

AbaContato::~AbaContato() = default;

void AbaContato::monta(QWidget* pagina)
{
    m_pagina = pagina;
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);

    grdContatos = new ui_common::Grid(pagina);
    grdContatos->setObjectName(s("grdContatos"));
    ui_common::bindGrid(grdContatos, &m_contatos,
                        {{s("C_Nome"), s("Nome"), 260},
                         {s("lk_cargo"), s("Cargo"), 200},
                         {s("C_fone"), s("Fone"), 130},
                         {s("C_descricao"), s("Descrição resumida"), 240}});
    grdContatos->setStateProvider([this] { return m_contatos.state(); });
    v->addWidget(grdContatos, 1);

    auto* campos = new QWidget(pagina);
    campos->setObjectName(s("pnlContato"));
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(s("Contato"), campos), 0, 0);
    edtCodigoContato = new QLineEdit(campos);
    edtCodigoContato->setObjectName(s("edtCodigoContato"));
    edtCodigoContato->setReadOnly(true);
    edtCodigoContato->setMaximumWidth(110);
    db::bindEdit(edtCodigoContato, &m_contatos, s("CodigoOutraParte"));
    edtNomeContato = new QLineEdit(campos);
    edtNomeContato->setObjectName(s("edtNomeContato"));
    edtNomeContato->setReadOnly(true);
    db::bindEdit(edtNomeContato, &m_contatos, s("C_Nome"));
    // The name follows the key (a looked-up field has no change of its own).
    connect(&m_contatos, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name().compare(s("CodigoOutraParte"), Qt::CaseInsensitive) != 0) return;
        if (db::FieldLink* l = db::FieldLink::of(edtNomeContato)) l->refresh();
    });
    btnLocalizarContato = new QPushButton(s("Localizar Contato"), campos);
    btnLocalizarContato->setObjectName(s("btnLocalizarContato"));
    g->addWidget(edtCodigoContato, 0, 1);
    g->addWidget(edtNomeContato, 0, 2);
    g->addWidget(btnLocalizarContato, 0, 3);
    g->addWidget(new QLabel(s("Descrição"), campos), 1, 0, Qt::AlignTop);
    mmDescricaoContato = new QPlainTextEdit(campos);
    mmDescricaoContato->setObjectName(s("mmDescricaoContato"));
    mmDescricaoContato->setMaximumHeight(90);
    db::bindMemo(mmDescricaoContato, &m_contatos, s("Descricao"));
    g->addWidget(mmDescricaoContato, 1, 1, 1, 3);
    g->setColumnStretch(2, 1);
    v->addWidget(campos);

    auto* linha = new QHBoxLayout;
    btnInserirContato = BotaoNaLinha(linha, pagina, "btnInserirContato", "Inserir");
    btnGravarContato = BotaoNaLinha(linha, pagina, "btnGravarContato", "Gravar");
    btnCancelarContato = BotaoNaLinha(linha, pagina, "btnCancelarContato", "Cancelar");
    btnApagarContato = BotaoNaLinha(linha, pagina, "btnApagarContato", "Apagar");
    linha->addStretch(1);
    btnAbrirCliente = BotaoNaLinha(linha, pagina, "btnAbrirCliente", "Abrir cliente");
    btnAbrirOutraParte = BotaoNaLinha(linha, pagina, "btnAbrirOutraParte", "Abrir outra parte");
    v->addLayout(linha);

    ui::conecta(btnInserirContato, &QPushButton::clicked, this, [this] { btnInserirContatoClick(); });
    ui::conecta(btnGravarContato, &QPushButton::clicked, this, [this] { btnGravarContatoClick(); });
    ui::conecta(btnCancelarContato, &QPushButton::clicked, this, [this] { btnCancelarContatoClick(); });
    ui::conecta(btnApagarContato, &QPushButton::clicked, this, [this] { btnApagarContatoClick(); });
    ui::conecta(btnLocalizarContato, &QPushButton::clicked, this, [this] { btnLocalizarContatoClick(); });
    ui::conecta(btnAbrirCliente, &QPushButton::clicked, this, [this] { btnAbrirClienteClick(); });
    ui::conecta(btnAbrirOutraParte, &QPushButton::clicked, this, [this] { btnAbrirOutraParteClick(); });
}

// ------------------------------------------------------------------ loading

void AbaContato::abreContatos(const QString& pasta)
{
    if (m_lista.isActive()) m_lista.close();
    m_lista.setParam(s("Codigo_Comp1"), pasta);
    m_lista.setParam(s("Codigo_Comp2"), pasta);
    m_lista.open();
    if (m_contatos.isActive()) m_contatos.close();
    m_contatos.setParam(s("pasta"), pasta);
    m_contatos.open();
    if (db::Field* f = m_contatos.findField(s("CP_Id"))) f->setAutoIncrement(true);
    m_pasta = pasta;
    m_nomesEscolhidos.clear();
    estado();
}

bool AbaContato::carrega(const QString& pasta)
{
    if (pasta.isEmpty()) return true;
    // A contact being edited on this folder is kept.
    if (m_contatos.isEditing() && m_pasta == pasta) return true;
    if (m_contatos.isEditing()) {
        // The row left pending on another folder is dropped; a new one may start.
        m_contatos.cancel();
        if (btnInserirContato) btnInserirContato->setEnabled(true);
    }
    abreContatos(pasta);
    return true;
}

void AbaContato::estado()
{
    if (!btnGravarContato) return;
    const bool editando = m_contatos.isEditing();
    btnGravarContato->setEnabled(editando);
    btnCancelarContato->setEnabled(editando);
    btnApagarContato->setEnabled(!editando);
}

// ------------------------------------------------------------------ record buttons

bool AbaContato::podeMovimentar() const { return core::PodeMovimentarPasta(m_tela.pastaAtual(), true); }

bool AbaContato::pastaAberta() const
{
    Tpastas& p = m_tela.pastas();
    return p.isActive() && p.recordCount() > 0;
}

bool AbaContato::semNumero() const
{
    return !pastaAberta() || texto(m_tela.pastas().value(s("Numero"))).trimmed().isEmpty();
}

void AbaContato::btnInserirContatoClick()
{
    if (!podeMovimentar()) return;
    if (!semNumero()) {
        if (!m_contatos.isActive() || m_pasta != m_tela.pastaAtual()) abreContatos(m_tela.pastaAtual());
        if (!m_contatos.isEditing()) {
            m_contatos.append();
            if (edtCodigoContato && edtCodigoContato->isVisible() && edtCodigoContato->isEnabled())
                edtCodigoContato->setFocus();
        }
    }
    btnInserirContato->setEnabled(false);
}

void AbaContato::btnGravarContatoClick()
{
    if (!podeMovimentar()) return;
    if (!semNumero() && m_contatos.isEditing()) {
        if (texto(m_contatos.value(s("CodigoOutraParte"))).trimmed().isEmpty()) {
            ui::information(s("O campo contato deve ser preenchido."));
            if (edtCodigoContato->isVisible()) edtCodigoContato->setFocus();
            return;
        }
        // A failed save is reported there and leaves the row in editing.
        if (!core::SalvaDataSet(m_contatos, s("Rirod_ContatoPasta"))) return;
        // The new contact's name, position and telephone come from the list.
        if (m_lista.isActive()) m_lista.close();
        m_lista.open();
        m_contatos.refresh();
        m_nomesEscolhidos.clear();
    }
    btnInserirContato->setEnabled(true);
}

void AbaContato::btnCancelarContatoClick()
{
    if (!podeMovimentar()) return;
    if (!semNumero() && m_contatos.isEditing()) m_contatos.cancel();
    btnInserirContato->setEnabled(true);
}

void AbaContato::btnApagarContatoClick()
{
    if (!podeMovimentar()) return;
    if (semNumero()) return;
    if (!ui_common::acessoPermitido(s(core::access::PastaContatoApagar), true)) return;
    if (!m_contatos.isActive() || m_contatos.isEmpty() || m_contatos.isEditing()) return;
    if (!core::Confirma(s("Apagar este Registro?"))) return;
    core::ApagaDataSet(m_contatos, true);
}

// ------------------------------------------------------------------ search and registries

void AbaContato::btnLocalizarContatoClick()
{
    QString chave, descricao;
    {
        TfrmBuscaContato dialogo(m_contatos.database(), m_pagina ? m_pagina->window() : nullptr);
        ui_common::DesabilitaMinimizar(&dialogo);
        dialogo.defineCliente(pastaAberta() ? texto(m_tela.pastas().value(s("Cliente"))) : QString());
        dialogo.exec();
        chave = dialogo.codigo();
        descricao = dialogo.descricao();
    }
    if (!pastaAberta() || chave.trimmed().isEmpty()) return;
    if (!m_contatos.isActive() || m_pasta != m_tela.pastaAtual()) carrega(m_tela.pastaAtual());
    if (!m_contatos.isActive()) return;
    if (!m_contatos.isEditing()) {
        // An empty list takes the contact as a new row.
        if (m_contatos.isEmpty())
            m_contatos.append();
        else
            m_contatos.edit();
    }
    m_nomesEscolhidos.insert(chave.trimmed(), descricao);
    m_contatos.setValue(s("CodigoOutraParte"), chave);
}

void AbaContato::btnAbrirClienteClick()
{
    if (!pastaAberta()) return;
    const QString cliente = texto(m_tela.pastas().value(s("Cliente"))).trimmed();
    if (cliente.isEmpty()) return;
    if (!ui_common::acessoPermitido(s(core::access::PastaContatoCliente), true)) return;
    if (!podeMovimentar()) return;
    const QString tela = s("TForm_cliente");
    // The open registry searches the client; a new one starts on it.
    if (QWidget* aberta = TelaFilhaAberta(tela)) {
        TrazParaFrente(aberta);
        if (auto* proc = aberta->findChild<QLineEdit*>(s("proc"))) proc->setText(cliente);
        if (auto* procurar = aberta->findChild<QAbstractButton*>(s("SpeedButton3"))) procurar->click();
        return;
    }
    ui_common::TelaCliente* registro = nullptr;
    QWidget* w = ui_common::createScreenWith(tela, nullptr, registro);
    if (!w) return;
    registro->AbreCliente(cliente, false, QString());
    MostraTelaFilha(tela, w, {s("Cli1")});
}

void AbaContato::btnAbrirOutraParteClick()
{
    if (!pastaAberta()) return;
    if (texto(m_tela.pastas().value(s("Cliente"))).trimmed().isEmpty()) return;
    if (!ui_common::acessoPermitido(s(core::access::PastaStatus), true)) return;
    if (!podeMovimentar()) return;
    const QString nome =
        m_contatos.isActive() && !m_contatos.isEmpty() ? texto(m_contatos.value(s("C_Nome"))) : QString();
    QWidget* w = ui_common::createScreen(s("TForm_OutraParte"), m_pagina ? m_pagina->window() : nullptr);
    if (!w) return;
    ui_common::DesabilitaMinimizar(w);
    // The name goes into the search field as it is (commas and parentheses
    // included), then the registry's search runs.
    if (auto* busca = w->findChild<QLineEdit*>(s("Edit2"))) busca->setText(nome);
    if (auto* procura = w->findChild<QAbstractButton*>(s("SpeedButton3"))) procura->click();
    ui_common::showModal(w);
}

} // namespace lavrix::folders
