/*
 * Finds one lot by unit and number, shows its data and notes, and lets the user attach a protocol
 * and have the lot consulted. SB_Localiza_LoteClick is the centre: it fills the fields and sets
 * m_codigoLote, which the protocol step relies on. Typing another number or calling limpa resets
 * that code to 0 and hides the group that holds the later steps' buttons. ListarUnidade has to run
 * first, because the index of Cb_Unidade is looked up in m_unidades.
 */
#include "nfse_transmission/screens/painelconsultalotenfse.h"

#include "core/serviceregistry.h"
#include "core/services/transmissaonfse.h"
#include "core/session.h"
#include "nfse_transmission/rules/regrasnfseenvio.h"
#include "nfse_transmission/screens/camposnfseenvio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

} // namespace

PainelConsultaLoteNFSe::PainelConsultaLoteNFSe(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tbs_Consulta_Lote"));
    auto* raiz = new QVBoxLayout(this);
    auto* busca = new QHBoxLayout;
    Cb_Unidade = new QComboBox(this);
    Cb_Unidade->setObjectName(s("Cb_Unidade"));
    Le_num_lote = new QLineEdit(this);
    Le_num_lote->setObjectName(s("Le_num_lote"));
    SB_Localiza_Lote = new QToolButton(this);
    SB_Localiza_Lote->setObjectName(s("SB_Localiza_Lote"));
    SB_Localiza_Lote->setText(s("Localiza Lote"));
    busca->addWidget(new QLabel(s("Unidade :"), this));
    busca->addWidget(Cb_Unidade, 1);
    busca->addWidget(new QLabel(s("Número do lote :"), this));
    busca->addWidget(Le_num_lote);
    busca->addWidget(SB_Localiza_Lote);
    raiz->addLayout(busca);

    Grb_Info_Lote = new QGroupBox(s("Informação do Lote : "), this);
    Grb_Info_Lote->setObjectName(s("Grb_Info_Lote"));
    auto* abas = new QTabWidget(Grb_Info_Lote);
    auto* info = new QWidget(abas);
    auto* f = new QFormLayout(info);
    auto* lp = new QHBoxLayout;
    Edt_Protocolo = new QLineEdit(info);
    Edt_Protocolo->setObjectName(s("Edt_Protocolo"));
    Sb_Associa_Procolo = new QToolButton(info);
    Sb_Associa_Procolo->setObjectName(s("Sb_Associa_Procolo"));
    Sb_Associa_Procolo->setText(s("Associar"));
    Sb_Associa_Procolo->setToolTip(s("Associar o número do protocolo no lote"));
    lp->addWidget(Edt_Protocolo, 1);
    lp->addWidget(Sb_Associa_Procolo);
    f->addRow(s("Protocolo :"), lp);
    auto* explica = new QLabel(s("Caso o lote tenha sido processado na Prefeitura, mas não esteja no sistema, associe o número "
                                 "do protocolo no lote e consulte o mesmo."),
                               info);
    explica->setWordWrap(true);
    f->addRow(explica);
    Edt_Data_Envio = campoLeituraNFSe(info, "Edt_Data_Envio");
    Edt_Data_Resposta = campoLeituraNFSe(info, "Edt_Data_Resposta");
    Edt_Situacao = campoLeituraNFSe(info, "Edt_Situacao");
    f->addRow(s("Data Envio :"), Edt_Data_Envio);
    f->addRow(s("Data Resposta :"), Edt_Data_Resposta);
    f->addRow(s("Situação :"), Edt_Situacao);
    Mm_Mensagem = new QPlainTextEdit(info);
    Mm_Mensagem->setObjectName(s("Mm_Mensagem"));
    Mm_Mensagem->setReadOnly(true);
    f->addRow(s("Mensagem :"), Mm_Mensagem);
    abas->addTab(info, s("Lote"));
    Lst_NF_Lote = new QTreeWidget(abas);
    Lst_NF_Lote->setObjectName(s("Lst_NF_Lote"));
    Lst_NF_Lote->setRootIsDecorated(false);
    Lst_NF_Lote->setHeaderLabels({s("Número"), s("Cliente"), s("Valor"), s("Número RPS")});
    abas->addTab(Lst_NF_Lote, s("NFSe Lote"));
    auto* li = new QVBoxLayout(Grb_Info_Lote);
    li->addWidget(abas);
    Btn_Consultar_Lote = new QPushButton(s("Consultar Lote"), Grb_Info_Lote);
    Btn_Consultar_Lote->setObjectName(s("Btn_Consultar_Lote"));
    li->addWidget(Btn_Consultar_Lote, 0, Qt::AlignRight);
    // Holds the protocol, consult and note controls, so all of them stay out of the user's reach
    // until a search has found a lot.
    Grb_Info_Lote->setVisible(false);
    raiz->addWidget(Grb_Info_Lote, 1);
    raiz->addStretch();
    Btn_Consultar_Lote_Voltar = new QPushButton(s("Voltar"), this);
    Btn_Consultar_Lote_Voltar->setObjectName(s("Btn_Consultar_Lote_Voltar"));
    raiz->addWidget(Btn_Consultar_Lote_Voltar, 0, Qt::AlignRight);

    ui::conecta(SB_Localiza_Lote, &QToolButton::clicked, this, [this] { SB_Localiza_LoteClick(); });
    ui::conecta(Sb_Associa_Procolo, &QToolButton::clicked, this, [this] { Sb_Associa_ProcoloClick(); });
    ui::conecta(Btn_Consultar_Lote, &QPushButton::clicked, this, [this] { Btn_Consultar_LoteClick(); });
    // textEdited fires for typing only, not for setText. That lets SB_Localiza_LoteClick write the
    // stored number back without undoing the search it has just made.
    ui::conecta(Le_num_lote, &QLineEdit::textEdited, this, [this] {
        Grb_Info_Lote->setVisible(false);
        m_codigoLote = 0;
    });
}

// Loads the units and the combo in the same order, so entry i is m_unidades[i]; sorting the combo
// or adding an entry would pair a name with the wrong cnpj. With no units the index is -1 and
// SB_Localiza_LoteClick asks for one.
void PainelConsultaLoteNFSe::ListarUnidade()
{
    db::Database db = core::database();
    m_unidades = UnidadesComMunicipio(db);
    Cb_Unidade->clear();
    for (const UnidadeNFSe& u : m_unidades) Cb_Unidade->addItem(u.descricao);
    Cb_Unidade->setCurrentIndex(m_unidades.isEmpty() ? -1 : 0);
}

// Also called by Btn_Consultar_LoteClick as a refresh, so it reads the lot again from the database
// and rewrites its fields and notes.
void PainelConsultaLoteNFSe::SB_Localiza_LoteClick()
{
    const int i = Cb_Unidade->currentIndex();
    // An index of -1 is what limpa leaves behind; the upper bound guards the lookup of
    // m_unidades[i] below.
    if (i < 0 || i >= m_unidades.size()) {
        ui::warning(s("Favor selecionar a unidade !"));
        return;
    }
    if (Le_num_lote->text().trimmed().isEmpty()) {
        ui::warning(s("Favor digitar o número do lote !"));
        return;
    }
    db::Database db = core::database();
    const std::optional<LoteNFSe> lote = LocalizaLoteNFSe(db, Le_num_lote->text(), m_unidades[i].cnpj);
    if (!lote) {
        ui::warning(s("Não foi encontrado o número do lote para a unidade selecionada !"));
        return;
    }
    m_codigoLote = lote->codigo;
    // From here the field holds the number as stored, which the confirmations and the consult read
    // back.
    Le_num_lote->setText(lote->numeroLote);
    Edt_Protocolo->setText(lote->protocolo);
    // A lot that already has a protocol locks the field in grey; one without leaves it white and
    // open for typing. Sb_Associa_ProcoloClick passes this lock on as the sign that a protocol
    // exists.
    const bool temProtocolo = !lote->protocolo.isEmpty();
    Edt_Protocolo->setReadOnly(temProtocolo);
    Edt_Protocolo->setStyleSheet(temProtocolo ? s("background: #e3e3e3;") : s("background: white;"));
    Edt_Data_Envio->setText(MomentoLoteNFSe(lote->dataEnvio));
    Edt_Data_Resposta->setText(MomentoLoteNFSe(lote->dataResposta));
    Edt_Situacao->setText(lote->situacao);
    Mm_Mensagem->setPlainText(lote->mensagem);
    Lst_NF_Lote->clear();
    for (const NotaDoLote& n : NotasDoLoteNFSe(db, lote->codigo))
        new QTreeWidgetItem(Lst_NF_Lote, {n.numero, n.cliente, ValorListaNFSe(n.valor), n.rps});
    Grb_Info_Lote->setVisible(true);
}

void PainelConsultaLoteNFSe::Sb_Associa_ProcoloClick()
{
    const QString protocolo = Edt_Protocolo->text();
    // The rule gets the lot code, where 0 stands for none found, the typed text and the lock.
    // JaAssociado ends silently, and only Aceito goes on to the question and the write.
    switch (ValidaProtocoloLote(m_codigoLote, protocolo, Edt_Protocolo->isReadOnly())) {
    case ProtocoloLoteNFSe::SemLote: ui::warning(s("Código do lote não encontrado !")); return;
    case ProtocoloLoteNFSe::Invalido: ui::warning(s("Número do protocolo inválido !")); return;
    case ProtocoloLoteNFSe::JaAssociado: return;
    case ProtocoloLoteNFSe::Aceito: break;
    }
    if (!ui::confirm(s("Deseja realmente associar o número do protocolo \"") + protocolo + s("\" no lote \"") +
                         Le_num_lote->text() + s("\" ?"),
                     s("Associar"), ui::PromptKind::Warning))
        return;
    db::Database db = core::database();
    GravaProtocoloLote(db, m_codigoLote, protocolo);
    ui::information(s("Protocolo associado com sucesso !"));
}

void PainelConsultaLoteNFSe::Btn_Consultar_LoteClick()
{
    if (Edt_Protocolo->text().trimmed().isEmpty()) {
        ui::warning(s("Número do protocolo inválido !"));
        return;
    }
    if (!ui::confirm(s("Deseja realmente consultar o lote ") + Le_num_lote->text() + s("?"), s("Consulta de Lote"))) return;
    const int i = Cb_Unidade->currentIndex();
    // Without a valid selection the service gets a null string, and m_unidades is not read out of
    // range.
    const QString unidade = i >= 0 && i < m_unidades.size() ? m_unidades[i].codigo : QString();
    if (core::requireService<core::TransmissaoNFSe>().ConsultaLoteNFSe(Le_num_lote->text(), unidade, false, true))
        ui::information(s("Lote consultado com sucesso !"));
    // Runs whether the consult returned true or false, so that dates, situation, message and notes
    // are shown as it left them.
    SB_Localiza_LoteClick();
}

// clear() doesn't emit textEdited, so the handler that hides the group and drops the code isn't
// run, and both have to be done here. The units stay loaded, but index -1 makes the next search
// ask for one.
void PainelConsultaLoteNFSe::limpa()
{
    Le_num_lote->clear();
    Cb_Unidade->setCurrentIndex(-1);
    Grb_Info_Lote->setVisible(false);
    m_codigoLote = 0;
}

} // namespace lavrix::nfse_transmission
