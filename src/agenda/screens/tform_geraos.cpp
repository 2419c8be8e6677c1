/*
 * Collects and checks the data of a service order for a folder, then creates the order and may
 * link the folder's documents to it. The constructor builds the fields and loads the lists, and
 * Prepara must then accept a folder before an order is generated, because it fills the folder,
 * state and district that later steps read. Two modes share the dialog: the back office mode
 * requires a requester, the normal one a correspondent, and AjustaModo switches fields and colours
 * between them. User changes lead to AtualizaGerar, which enables the generate button from
 * podeGerar; GerarClick repeats that check before calling GeraOS.
 */
#include "agenda/screens/tform_geraos.h"

#include "agenda/data/consultasordemservico.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/delegacaoprazo.h"
#include "agenda/rules/regrasos.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/documentosged.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacalcagenda.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The service code itself sits in Qt::UserRole, where addItem puts its data, so the extra values
// start one above it.
constexpr int PapelStatusGeraos = Qt::UserRole + 1;
constexpr int PapelProtocoloGeraos = Qt::UserRole + 2;

// Adding to an empty combo box selects its first item. Going back to -1 keeps that item from
// passing as a choice of the user.
void preenche(QComboBox* c, const QList<ItemLista>& itens)
{
    c->clear();
    for (const ItemLista& i : itens) c->addItem(i.texto, i.chave);
    c->setCurrentIndex(-1);
}

// A code that is not in the list gives -1 from findData, so it ends with nothing selected. The
// test for an empty code keeps it from matching an item with an empty key.
void seleciona(QComboBox* c, const QString& codigo) { c->setCurrentIndex(codigo.isEmpty() ? -1 : c->findData(codigo)); }

// An empty result means nothing is selected; podeGerar relies on this to detect missing mandatory
// fields.
QString chaveGeraos(const QComboBox* c) { return c->currentIndex() >= 0 ? c->currentData().toString() : QString(); }

QToolButton* botaoLimpa(const char* nome)
{
    auto* b = new QToolButton;
    b->setObjectName(s(nome));
    b->setText(s("X"));
    b->setToolTip(s("Limpar"));
    return b;
}

// The mandatory colour of a list (its field and its button face), or the plain one.
void obrigatorio(QComboBox* c, bool sim)
{
    // The application palette holds the plain colours, so switching the mark off restores them
    // whatever the control shows now.
    const QPalette padrao = QApplication::palette(c);
    ui_common::pintaControle(c, sim ? ui_common::corObrigatoria() : padrao.color(QPalette::Base));
    // Read after pintaControle, so that its change is kept when the button colour is added and the
    // palette is set again.
    QPalette p = c->palette();
    p.setColor(QPalette::Button, sim ? ui_common::corObrigatoria() : padrao.color(QPalette::Button));
    c->setPalette(p);
}

} // namespace

TForm_GeraOS::TForm_GeraOS(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_GeraOS"));
    setWindowTitle(s("Providências/Ordens de Serviço"));
    auto* principal = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    principal->addLayout(form);

    // The local pointer keeps the derived type, needed for setFiltro further down, since the
    // filter is set through it and not through cbTipoServico.
    auto* tipos = new ui_common::ListaRestrita;
    tipos->setObjectName(s("cbTipoServico"));
    tipos->setMinimumWidth(320);
    cbTipoServico = tipos;
    btnLimpaTipoServico = botaoLimpa("btnLimpaTipoServico");
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(cbTipoServico, 1);
    linhaTipo->addWidget(btnLimpaTipoServico);
    form->addRow(s("Tipo de Serviço"), linhaTipo);

    chkBackOffice = new QCheckBox(s("Enviar O.S. para Back Office"));
    chkBackOffice->setObjectName(s("chkBackOffice"));
    chkSomenteCorrespondentes = new QCheckBox(s("Mostrar apenas correspondentes"));
    chkSomenteCorrespondentes->setObjectName(s("chkSomenteCorrespondentes"));
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkBackOffice);
    caixas->addWidget(chkSomenteCorrespondentes);
    caixas->addStretch();
    form->addRow(QString(), caixas);

    cbDono = new QComboBox;
    cbDono->setObjectName(s("cbDono"));
    lblDono = new QLabel(s("Inserido Por (Dono)"));
    lblDono->setObjectName(s("lblDono"));
    lblDono->setBuddy(cbDono);
    form->addRow(lblDono, cbDono);

    cbSolicitante = new QComboBox;
    cbSolicitante->setObjectName(s("cbSolicitante"));
    btnLimpaSolicitante = botaoLimpa("btnLimpaSolicitante");
    lblSolicitante = new QLabel(s("Advogado Solicitante"));
    lblSolicitante->setObjectName(s("lblSolicitante"));
    lblSolicitante->setBuddy(cbSolicitante);
    auto* linhaSol = new QHBoxLayout;
    linhaSol->addWidget(cbSolicitante, 1);
    linhaSol->addWidget(btnLimpaSolicitante);
    form->addRow(lblSolicitante, linhaSol);

    cbCorrespondente = new QComboBox;
    cbCorrespondente->setObjectName(s("cbCorrespondente"));
    btnLimpaCorrespondente = botaoLimpa("btnLimpaCorrespondente");
    gbOrdem = new QGroupBox;
    gbOrdem->setObjectName(s("gbOrdem"));
    auto* ordem = new QHBoxLayout(gbOrdem);
    ordem->setContentsMargins(2, 0, 2, 0);
    rbAlfabetica = new QRadioButton(s("Ordem Alfabética"));
    rbAlfabetica->setObjectName(s("rbAlfabetica"));
    rbMenorPreco = new QRadioButton(s("Menor Preço"));
    rbMenorPreco->setObjectName(s("rbMenorPreco"));
    rbAlfabetica->setChecked(true);
    ordem->addWidget(rbAlfabetica);
    ordem->addWidget(rbMenorPreco);
    auto* linhaCor = new QHBoxLayout;
    linhaCor->addWidget(cbCorrespondente, 1);
    linhaCor->addWidget(btnLimpaCorrespondente);
    linhaCor->addWidget(gbOrdem);
    auto* lblCorrespondente = new QLabel(s("Correspondente/Prestador (Prazo Para)"));
    lblCorrespondente->setBuddy(cbCorrespondente);
    form->addRow(lblCorrespondente, linhaCor);

    edPrioridade = new QLineEdit(s("5"));
    edPrioridade->setObjectName(s("edPrioridade"));
    edPrioridade->setMaxLength(2);
    edPrioridade->setMaximumWidth(50);
    // Restricts the characters, not the range: 99 can be typed. The range is judged by
    // VerificaPrioridadeOS when the field is left and again on generating.
    edPrioridade->setValidator(new QRegularExpressionValidator(QRegularExpression(s("[0-9,]*")), edPrioridade));
    form->addRow(s("Prioridade (0-10   0=mais urgente)"), edPrioridade);

    chkDataInicio = new QCheckBox(s("Existe data de Início"));
    chkDataInicio->setObjectName(s("chkDataInicio"));
    form->addRow(QString(), chkDataInicio);
    gbDataInicio = new QGroupBox(s("Data de  Início ou  Prazo "));
    gbDataInicio->setObjectName(s("gbDataInicio"));
    auto* gd = new QHBoxLayout(gbDataInicio);
    edDataHora = new QLineEdit;
    edDataHora->setObjectName(s("edDataHora"));
    // With a mask, text() keeps the separators even when nothing was typed, so a test for empty
    // text would not detect a blank date. That is why podeGerar counts digits.
    edDataHora->setInputMask(s("99/99/0000 99:99;_"));
    btnCalculadora = new QToolButton;
    btnCalculadora->setObjectName(s("btnCalculadora"));
    btnCalculadora->setText(s("..."));
    btnCalculadora->setToolTip(s("Calculadora de prazos"));
    edAvisar = new QLineEdit(s("1"));
    edAvisar->setObjectName(s("edAvisar"));
    edAvisar->setMaxLength(1);
    edAvisar->setMaximumWidth(30);
    edAvisar->setValidator(new QRegularExpressionValidator(QRegularExpression(s("[0-9]?")), edAvisar));
    gd->addWidget(new QLabel(s("Data/Hora:")));
    gd->addWidget(edDataHora);
    gd->addWidget(btnCalculadora);
    gd->addSpacing(12);
    gd->addWidget(new QLabel(s("Avisar (Dias):")));
    gd->addWidget(edAvisar);
    gd->addStretch();
    // Matches the unchecked box above; from here on the click on chkDataInicio shows and hides the
    // group.
    gbDataInicio->setVisible(false);
    form->addRow(gbDataInicio);

    mmObs = new QPlainTextEdit;
    mmObs->setObjectName(s("mmObs"));
    mmObs->setMinimumHeight(90);
    form->addRow(s("Observações:"), mmObs);

    lblAvisoMervot = new QLabel(s("DILIGENCIAS SOLICITADAS APÓS AS 12:OO SERÃO CUMPRIDAS NO DIA SEGUINTE."));
    lblAvisoMervot->setObjectName(s("lblAvisoMervot"));
    lblAvisoMervot->setStyleSheet(s("color: red; font-weight: bold;"));
    lblAvisoMervot->setVisible(false);
    principal->addWidget(lblAvisoMervot);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnGerar = new QPushButton(s("&Gerar"));
    btnGerar->setObjectName(s("btnGerar"));
    btnFechar = new QPushButton(s("&Fechar"));
    btnFechar->setObjectName(s("btnFechar"));
    botoes->addWidget(btnGerar);
    botoes->addWidget(btnFechar);
    principal->addLayout(botoes);

    // Set-up: the lists, my lawyer in the owner and requester fields.
    const bool soLista = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("Serv_corresp_so_lista"));
    for (const TipoServicoOS& tipo : TiposServicoOS(core::database(), soLista)) {
        cbTipoServico->addItem(tipo.descricao, tipo.codigo);
        // Status and protocol flag are attached to the item just added, at count - 1. All loaded
        // types stay in the combo box, and the filter below uses these two values to decide what
        // the open list shows.
        cbTipoServico->setItemData(cbTipoServico->count() - 1, tipo.status, PapelStatusGeraos);
        cbTipoServico->setItemData(cbTipoServico->count() - 1, tipo.aptoProtocolo ? 1 : 0, PapelProtocoloGeraos);
    }
    cbTipoServico->setCurrentIndex(-1);
    // While dropped down only active codes that are not protocol tasks.
    tipos->setFiltro([this](int i) {
        return cbTipoServico->itemData(i, PapelStatusGeraos).toString() == QLatin1String("Ativo") &&
               cbTipoServico->itemData(i, PapelProtocoloGeraos).toInt() == 0;
    });
    chkSomenteCorrespondentes->setChecked(soLista);
    preenche(cbDono, AdvogadosAtivosOS(core::database(), false));
    preenche(cbSolicitante, AdvogadosAtivosOS(core::database(), false));
    const QString eu = core::session().lawyerCode;
    // Starting values for both fields. AjustaModo then keeps this requester in back office mode
    // and clears it in normal mode.
    seleciona(cbDono, eu);
    seleciona(cbSolicitante, eu);
    m_backOfficeParametro = core::datamGer().LeParametroLogico(s("BackOfficeDeProvidencia"));
    if (m_backOfficeParametro) {
        // The back office parameter overrides the restricted list set just above. Both boxes must
        // have their final state before AjustaModo reads the mode.
        chkSomenteCorrespondentes->setChecked(false);
        chkBackOffice->setChecked(true);
    }
    AjustaModo();

    // Rebuilding the list can drop the selected correspondent, so the button state is computed
    // afterwards. The lambda captures just the form pointer and is copied into each connection, so
    // it outlives the constructor.
    const auto refaz = [this] {
        ListaCorrespondentes();
        AtualizaGerar();
    };
    // activated and clicked report user actions, not changes made by code. Code that alters such a
    // field has to call AtualizaGerar itself, as the clear buttons do.
    ui::conecta(cbTipoServico, &QComboBox::activated, this, refaz);
    ui::conecta(btnLimpaTipoServico, &QToolButton::clicked, this, [this, refaz] {
        cbTipoServico->setCurrentIndex(-1);
        refaz();
    });
    ui::conecta(chkSomenteCorrespondentes, &QCheckBox::clicked, this, refaz);
    ui::conecta(rbAlfabetica, &QRadioButton::clicked, this, refaz);
    ui::conecta(rbMenorPreco, &QRadioButton::clicked, this, refaz);
    ui::conecta(chkBackOffice, &QCheckBox::clicked, this, [this] {
        AjustaModo();
        AtualizaGerar();
    });
    ui::conecta(btnLimpaSolicitante, &QToolButton::clicked, this, [this] {
        cbSolicitante->setCurrentIndex(-1);
        AtualizaGerar();
    });
    ui::conecta(btnLimpaCorrespondente, &QToolButton::clicked, this, [this] {
        cbCorrespondente->setCurrentIndex(-1);
        AtualizaGerar();
    });
    for (QComboBox* c : {cbDono, cbSolicitante, cbCorrespondente})
        ui::conecta(c, &QComboBox::activated, this, [this] { AtualizaGerar(); });
    // Unlike activated, textChanged also fires for setText, so a date filled in by the calculator
    // updates the button without a further call.
    for (QLineEdit* e : {edPrioridade, edDataHora, edAvisar})
        ui::conecta(e, &QLineEdit::textChanged, this, [this] { AtualizaGerar(); });
    // Fires on Enter or when the field loses focus. The returned value is not used here; the
    // message and the focus going back to the field are the effect wanted.
    ui::conecta(edPrioridade, &QLineEdit::editingFinished, this, [this] { SaiPrioridade(); });
    ui::conecta(chkDataInicio, &QCheckBox::clicked, this, [this] {
        gbDataInicio->setVisible(chkDataInicio->isChecked());
        AtualizaGerar();
    });
    ui::conecta(btnCalculadora, &QToolButton::clicked, this, [this] { CalculadoraClick(); });
    ui::conecta(btnGerar, &QPushButton::clicked, this, [this] { GerarClick(); });
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { reject(); });
    // Comes last, when the widgets exist, have their object names and are in their starting state.
    ui_common::AplicaRegrasTela(this);
}

// Has to succeed before an order is generated. Each refusal returns false, and most of them tell
// the user first; an inactive folder or one without state or district is refused outright, a
// closed case after a question.
bool TForm_GeraOS::Prepara(int movimento, const QString& pasta)
{
    const std::optional<PastaOrdemServico> p = PastaDaOrdemServico(core::database(), movimento, pasta);
    // An unknown movement is refused without a message. With no movement, a folder that is not
    // found goes on to the message about the missing state or district.
    if (!p && movimento > 0) return false;
    if (p && p->status == QLatin1String("Inativa")) {
        ui::error(s("Pasta Inativa, impossível gerar providências para ela."));
        return false;
    }
    if (!p || p->comarca.trimmed().isEmpty() || p->uf.trimmed().isEmpty()) {
        ui::error(s("Processo sem UF ou Comarca preenchida, impossível gerar providências para pasta."));
        return false;
    }
    if (p->statusProcesso == QLatin1String("Encerrado") &&
        !ui::confirm(s("Processo Encerrado, tem certeza que deseja pedir providências para ela?")))
        return false;
    // Taken over after the last check, so a refused call leaves the earlier folder in place. The
    // folder key is the one found by the query, not the parameter.
    comarca_ = p->comarca;
    uf_ = p->uf;
    pasta_ = p->pasta;
    // No movement is kept as an invalid QVariant instead of 0, so the order can tell "none" from a
    // number.
    m_mov = movimento > 0 ? QVariant(movimento) : QVariant();
    // Needs uf_ and comarca_ set above, which the restricted list searches by.
    ListaCorrespondentes();
    AtualizaGerar();
    return true;
}

// True means the dialog was shown, not that an order was made: closing it with btnFechar also
// returns true.
bool TForm_GeraOS::Abre(int movimento, const QString& pasta)
{
    if (!Prepara(movimento, pasta)) return false;
    exec();
    return true;
}

void TForm_GeraOS::ListaCorrespondentes()
{
    // The code is kept because clear() loses the selection, and the row may have moved in the
    // rebuilt list.
    const QString atual = chaveGeraos(cbCorrespondente);
    cbCorrespondente->clear();
    // One access right, asked once for the whole list, decides whether prices appear in the item
    // texts.
    const bool mostraPreco = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaApagaPrazo), false);
    // The unrestricted list holds the active lawyers with their city; service type, place and
    // chosen order play no part in it.
    if (!chkSomenteCorrespondentes->isChecked()) {
        for (const AdvogadoCidade& a : AdvogadosAtivosComCidade(core::database())) {
            CorrespondenteLista c;
            c.codigo = a.codigo;
            c.nome = a.nome;
            c.cidade = a.cidade;
            cbCorrespondente->addItem(c.nome + s("  ") + TextoCorrespondente(c, mostraPreco), c.codigo);
        }
    } else if (const QString tipo = chaveGeraos(cbTipoServico); !tipo.isEmpty()) {
        // Reached when a service type is selected. With the restriction on and no type chosen, the
        // list stays empty.
        const auto ordem = rbMenorPreco->isChecked() ? OrdemCorrespondentes::MenorPreco : OrdemCorrespondentes::Alfabetica;
        // The namespace is needed because this method has the same name and would hide the free
        // function.
        for (const CorrespondenteLista& c : agenda::ListaCorrespondentes(core::database(), tipo, uf_, comarca_, ordem, false))
            cbCorrespondente->addItem(c.nome + s("  ") + TextoCorrespondente(c, mostraPreco), c.codigo);
    }
    // Restores the earlier choice if it is still listed; otherwise nothing is selected, which also
    // undoes the automatic selection of the first item added. In back office mode the field is
    // left empty.
    seleciona(cbCorrespondente, chkBackOffice->isChecked() ? QString() : atual);
}

void TForm_GeraOS::AjustaModo()
{
    const bool paraBackOffice = m_backOfficeParametro && chkBackOffice->isChecked();
    // Forcing the box off without the parameter lets podeGerar and GerarClick read the mode from
    // the box alone.
    if (!m_backOfficeParametro) chkBackOffice->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(chkBackOffice), static_cast<QWidget*>(lblSolicitante),
                       static_cast<QWidget*>(cbSolicitante), static_cast<QWidget*>(btnLimpaSolicitante)})
        w->setVisible(m_backOfficeParametro);
    const QString eu = core::session().lawyerCode;
    if (paraBackOffice) {
        lblDono->setText(s("Back Office"));
        preenche(cbDono, AdvogadosAtivosOS(core::database(), true));
        // The first back office lawyer is proposed. An empty list leaves no owner, and podeGerar
        // then keeps the button disabled.
        cbDono->setCurrentIndex(cbDono->count() > 0 ? 0 : -1);
        cbSolicitante->setEnabled(true);
        btnLimpaSolicitante->setEnabled(true);
        // A requester already chosen is kept; the current user's lawyer fills the field when it is
        // empty.
        if (chaveGeraos(cbSolicitante).isEmpty()) seleciona(cbSolicitante, eu);
        cbCorrespondente->setCurrentIndex(-1);
    } else {
        lblDono->setText(s("Inserido Por (Dono)"));
        // The owner list is rebuilt on each switch, so an owner picked by hand gives way to the
        // current user's lawyer.
        preenche(cbDono, AdvogadosAtivosOS(core::database(), false));
        seleciona(cbDono, eu);
        cbSolicitante->setCurrentIndex(-1);
        cbSolicitante->setEnabled(false);
        btnLimpaSolicitante->setEnabled(false);
    }
    // The colour follows the rule podeGerar applies: requester in back office mode, correspondent
    // otherwise. A change to one needs the same change in the other.
    obrigatorio(cbSolicitante, paraBackOffice);
    obrigatorio(cbCorrespondente, !paraBackOffice);
    cbCorrespondente->setEnabled(!paraBackOffice);
    btnLimpaCorrespondente->setEnabled(!paraBackOffice);
    gbOrdem->setVisible(!paraBackOffice);
    chkSomenteCorrespondentes->setVisible(!paraBackOffice);
    // Shown when the installation has this adjustment and the order goes to a correspondent.
    lblAvisoMervot->setVisible(TemAjusteAgenda(core::datamGer().instalacao(), DiferencaAgenda::AvisoDiligenciaAposMeioDia) && !paraBackOffice);
}

bool TForm_GeraOS::podeGerar() const
{
    const bool paraBackOffice = chkBackOffice->isChecked();
    // One of the two people is required depending on the mode; the field of the other mode is not
    // looked at.
    if (paraBackOffice ? chaveGeraos(cbSolicitante).isEmpty() : chaveGeraos(cbCorrespondente).isEmpty()) return false;
    if (edPrioridade->text().trimmed().isEmpty() || chaveGeraos(cbTipoServico).isEmpty() || chaveGeraos(cbDono).isEmpty()) return false;
    if (chkDataInicio->isChecked()) {
        const QString texto = edDataHora->text();
        int digitos = 0;
        for (const QChar c : texto) digitos += c.isDigit() ? 1 : 0;
        // Eight digits make a full date. "07/03/2025 :" has eight and goes on to DataValida, while
        // "07/03/25 :" has six and is refused at once.
        if (digitos < 8 || !core::DataValida(texto, false, false)) return false;
        if (edAvisar->text().trimmed().isEmpty()) return false;
    }
    return true;
}

void TForm_GeraOS::AtualizaGerar() { btnGerar->setEnabled(podeGerar()); }

// VerificaPrioridadeOS returns the refusal text, or nothing when the value is accepted. GerarClick
// stops on false.
bool TForm_GeraOS::SaiPrioridade()
{
    if (const auto recusa = VerificaPrioridadeOS(edPrioridade->text())) {
        ui::error(*recusa);
        edPrioridade->setFocus();
        return false;
    }
    return true;
}

void TForm_GeraOS::CalculadoraClick()
{
    ui_common::TelaCalcAgenda* calculadora = nullptr;
    // The call fills calculadora with the typed pointer to the same screen as tela, so one delete
    // is enough.
    QWidget* tela = ui_common::createScreenWith(s("Tform_Calc_Agenda"), this, calculadora);
    if (!tela) return;
    const QDateTime agora = core::DataServidor(core::database());
    // A date that cannot be read falls back to the server's current time as the starting point.
    const std::optional<QDateTime> atual = core::TextoParaDataHora(edDataHora->text());
    const std::optional<ui_common::EscolhaCalculoPrazo> e =
        calculadora->AbreExt(chaveGeraos(cbCorrespondente), cbCorrespondente->currentText(), agora, atual.value_or(agora));
    // The result is held by value, so it remains usable after the calculator is gone.
    delete tela;
    if (!e) return;
    // In this format MM is the month and mm the minutes, in the order of the field's mask: 7 March
    // 2025 at 14:05 becomes 07/03/2025 14:05.
    edDataHora->setText(e->dataCalendario.toString(s("dd/MM/yyyy hh:mm")));
}

void TForm_GeraOS::GerarClick()
{
    // Repeated here so that no order is built from incomplete fields, whatever state the button
    // was in.
    if (!podeGerar()) return;
    // A priority outside 0-10 is refused here, not stored.
    if (!SaiPrioridade()) return;
    const bool paraBackOffice = chkBackOffice->isChecked();
    PedidoOS p;
    p.pasta = pasta_;
    p.mov = m_mov;
    p.backOffice = paraBackOffice;
    p.dono = chaveGeraos(cbDono);
    p.codMov = chaveGeraos(cbTipoServico);
    p.obs = mmObs->toPlainText();
    p.prioridade = edPrioridade->text().trimmed().toInt();
    p.somenteCorrespondentes = chkSomenteCorrespondentes->isChecked();
    // Just one of requester and correspondent is filled, so a value left over from the other mode
    // does not reach the order.
    if (paraBackOffice) {
        p.solicitante = chaveGeraos(cbSolicitante);
        p.nomeSolicitante = cbSolicitante->currentText();
    } else {
        p.correspondente = chaveGeraos(cbCorrespondente);
    }
    if (chkDataInicio->isChecked()) {
        p.temInicio = true;
        p.inicio = core::TextoParaDataHora(edDataHora->text()).value_or(QDateTime());
        p.avisoDias = edAvisar->text().trimmed().toInt();
        // When the date is turned down the dialog closes with accept and no order exists. The
        // failure path below does the same, so an accepted dialog does not by itself prove that an
        // order was made.
        if (!core::VerificaDataPassada(s("Data/Hora"), true, true, p.inicio, true)) {
            accept();
            return;
        }
    }
    int numero = 0;
    try {
        // User and server time are passed in, so the order does not depend on this machine's
        // clock.
        numero = GeraOS(core::database(), p, core::session().userCode, core::DataServidor(core::database()));
    } catch (const std::exception&) {
        ui::error(s("Falha ao gerar a OS, processo cancelado."));
        accept();
        return;
    }
    // Set after GeraOS returned without an exception; a refused or failed attempt leaves the
    // previous number.
    m_ultimaOS = numero;
    // The document-store offer, after the order is committed.
    if (core::QtdDocsGED(0, pasta_, s("Pastas")) > 0 &&
        ui::prompts().ask(ui::PromptKind::Confirmation, s("ATENÇÃO"),
                          s("OS ") + QString::number(numero) + s(" gerada com sucesso! ") + QLatin1Char('\r') +
                              s(" Deseja inserir uma referência dos documentos do GED da pasta para esta OS?"),
                          ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes)
        ui_common::CopiaLinkGED(s("Pastas"), pasta_, 0, 0, s("Agenda"), QString::number(numero), 0);
    // Type, correspondent and notes are emptied for the next use; owner, priority and dates stay.
    // The list is rebuilt afterwards because the restricted one depends on the type just cleared.
    cbTipoServico->setCurrentIndex(-1);
    cbCorrespondente->setCurrentIndex(-1);
    mmObs->clear();
    ListaCorrespondentes();
    accept();
}

void registraGeraOS()
{
    ui_common::registerScreen(s("TForm_GeraOS"), [](QWidget* parent, const ui_common::ScreenRequest& pedido) -> QWidget* {
        // "Abre(<movement>;<folder>)": a movement number (0 or empty for none) and the folder key.
        // Without an entry the opener asks Prepara itself.
        auto* tela = new TForm_GeraOS(parent);
        if (pedido.entry.trimmed().isEmpty()) return tela;
        // The first group stops at the first semicolon and the second runs to the last closing
        // bracket, so a folder key may contain both. "Abre(120;A-7(2))" gives movement 120 and
        // folder A-7(2).
        const QRegularExpressionMatch m = QRegularExpression(s("^\\s*Abre\\(([^;]*);(.*)\\)\\s*$")).match(pedido.entry);
        // Text that is not a number becomes 0, which Prepara treats as no movement. An entry that
        // does not match gives 0 and an empty folder.
        const int movimento = m.hasMatch() ? m.captured(1).trimmed().toInt() : 0;
        const QString pasta = m.hasMatch() ? m.captured(2).trimmed() : QString();
        if (!tela->Prepara(movimento, pasta)) {
            // Prepara has refused, so the screen is destroyed here and the caller receives null
            // instead of a dialog without a folder.
            delete tela;
            return nullptr;
        }
        return tela;
    });
}

} // namespace lavrix::agenda
