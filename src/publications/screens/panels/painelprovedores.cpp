/*
 * Builds one group box per publication provider from a static table, and fills, checks and reads
 * those boxes for the import. The object names in the table are the link between the parts: monta
 * gives them to the controls, and the other methods find the controls again by name. A click on an
 * import button emits importacaoPedida with the provider's layout number. The owner can then use
 * that number to validate the fields with preenchido, run the import with importa and copy the
 * settings used with preencheLog. The constructor has to build all groups before anything looks up
 * a control, since the lookups are cast and used without a null test.
 */
#include "publications/screens/panels/painelprovedores.h"

#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/data/configuracaopublicacoes.h"
#include "publications/providers/kurierprovider.h"
#include "publications/providers/restproviders.h"
#include "publications/providers/soapproviders.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/screens/panels/controlespublicacoes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::publications {

using ::lavrix::text::s;

// The table is built on the first call and lives until the program ends, so pointers to its
// entries and fields stay valid. A new provider needs an entry here and a case in importa; carrega
// must also name its fields if they start with stored values.
const std::vector<Provedor>& TabelaProvedores()
{
    using T = TipoCampoProvedor;
    // The meaning of itens depends on the type: the options of an Escolha, the names of the two
    // date lines of a Periodo, or the name of the single line inside a DataOculta. alterna names
    // the widget that is visible only while the second option is chosen. obrigatorio is both the
    // mark of a mandatory field and the message shown when it is empty. The code tests the first
    // character of ajuda, alterna and obrigatorio, so an unused one must be an empty string, not
    // null.
    static const std::vector<Provedor> tabela{
        {lpRodOdu, "GrpRodOdu", " RodOdu Services : ", "btnRodOduWSNovo",
         {{.tipo = T::Texto, .nome = "lblRodOduGrupo", .rotulo = "Grupo", .log = PapelLog::Grupo},
          {.tipo = T::Texto, .nome = "lblRodOduUsuario", .rotulo = "Usuário", .obrigatorio = "Não foi informado o usuário.",
           .log = PapelLog::Usuario},
          {.tipo = T::Senha, .nome = "lblRodOduSenha", .rotulo = "Senha", .obrigatorio = "Não foi informada a senha."},
          {.tipo = T::Marca, .nome = "Chq_Mostrar_XML", .rotulo = "Abrir XML após importar"},
          {.tipo = T::Escolha, .nome = "rgExportadas", .rotulo = "Buscar Publicações ",
           .itens = "Não Importadas|Já Importadas (Não Recomendamos) ", .ajuda = "btnHelpRodOduData",
           .textoAjuda = "O critério de filtro de faixa de datas é definido pelo RodOdu. O Lavrix não tem controle sobre qual "
                         "campo utilizar no filtro.\rPara a opções \"Não Importadas\" é possível limitar a busca de publicações "
                         "a uma faixa de datas. \rPara a opções \"Já Importadas\" a seleção de datas é obrigatória.\rO período "
                         "de busca é referente a data de disponibilização.",
           .alterna = "pe_Busca_Datas", .log = PapelLog::JaImportadas},
          {.tipo = T::Periodo, .nome = "pe_Busca_Datas", .rotulo = "Data Disponibilização", .itens = "Msk_DataInicio|Msk_DataFim",
           .log = PapelLog::Periodo},
          {.tipo = T::Botao, .nome = "btnRodOduWSNovo", .rotulo = "Importar do RodOdu WS"},
          {.tipo = T::Botao, .nome = "BtnAuditoriaRodOdu", .rotulo = "Auditoria"}}},
        {lpAASP, "GrpAASP", " AASP Webservice : ", "Btn_Importar_AASP",
         {{.tipo = T::Chave, .nome = "Le_Chave_AASP", .rotulo = "Chave", .obrigatorio = "Chave inválida !"},
          {.tipo = T::Texto, .nome = "Le_cod_associado_AASP", .rotulo = "Código Associado",
           .obrigatorio = "Código do Associado inválido !", .log = PapelLog::Associado},
          {.tipo = T::Data, .nome = "Dtp_Data_AASP", .rotulo = "Data", .log = PapelLog::Data},
          {.tipo = T::Marca, .nome = "Chq_AASP_Homolog", .rotulo = "Em modo de Homologação", .log = PapelLog::Homologacao},
          {.tipo = T::Marca, .nome = "Chq_AASP", .rotulo = "Buscar somente publicações que não foram consultadas na data",
           .marcado = true, .log = PapelLog::SomenteNaoConsultadas},
          {.tipo = T::Botao, .nome = "Btn_Importar_AASP", .rotulo = "Importar do AASP"}}},
        {lpKurier, "GrpKurier", "Kurier Publicações", "Btn_Importar_Kurier",
         {{.tipo = T::Texto, .nome = "Le_usuario_Kurier", .rotulo = "Usuário", .obrigatorio = "Usuário inválido !",
           .log = PapelLog::Usuario},
          {.tipo = T::Senha, .nome = "Le_senha_Kurier", .rotulo = "Senha", .obrigatorio = "Senha inválida !"},
          {.tipo = T::Escolha, .nome = "Rdg_Busca_Pub_Kurier", .rotulo = "Buscar Publicações ",
           .itens = "Não Importadas|Já Importadas", .alterna = "p_data_kurier", .log = PapelLog::JaImportadas},
          {.tipo = T::DataOculta, .nome = "p_data_kurier", .rotulo = "Data Publicação", .itens = "Msk_Data_Kurier",
           .log = PapelLog::Data},
          {.tipo = T::Botao, .nome = "Btn_Importar_Kurier", .rotulo = "Importar do Kurier"}}},
        {lpPubOnline, "GrpPubOnline", "Publicações Online ", "Btn_Importar_PublOnline",
         {{.tipo = T::Senha, .nome = "Le_Chave_PubOnline", .rotulo = "Hash Cliente", .obrigatorio = "Hash Cliente inválida !"},
          {.tipo = T::Data, .nome = "Dtp_Data_PubOnline", .rotulo = "Data", .log = PapelLog::Data},
          {.tipo = T::Botao, .nome = "Btn_Importar_PublOnline", .rotulo = "Importar do PubOnline"}}},
        {lpAdvise, "GrpAdvise", "Advise ", "Btn_Importar_Advise",
         {{.tipo = T::Texto, .nome = "Le_grupo_advise", .rotulo = "Grupo", .log = PapelLog::Grupo},
          {.tipo = T::Texto, .nome = "Le_usuario_advise", .rotulo = "Usuário", .obrigatorio = "Usuário inválido !",
           .log = PapelLog::Usuario},
          {.tipo = T::Senha, .nome = "Le_senha_advise", .rotulo = "Senha", .obrigatorio = "Senha inválida !"},
          {.tipo = T::Escolha, .nome = "Rdg_Advise_JaImportadas", .rotulo = "Buscar Publicações ",
           .itens = "Não Importadas|Já Importadas", .ajuda = "BtnAjudaAdvise",
           .textoAjuda = "A opção já importadas são as Publicações que já foram confirmadas no servidor do Advise, o Lavrix só vai "
                         "apresentar as Publicações que não estão no banco de dados, se todas estiverem, será apresentada uma "
                         "mensagem de nenhuma nova publicação encontrada. \r\rAs não importadas são todas Publicações que não "
                         "foram confirmadas no servidor do Advise.",
           .log = PapelLog::JaImportadas},
          {.tipo = T::Periodo, .nome = "GrpAdvisePeriodo", .rotulo = "Data do Filtro",
           .itens = "Msk_Advise_Data_Ini|Msk_Advise_Data_Fim", .ajuda = "BtnAjudaAdvisePeriodo",
           .textoAjuda = "Se não for definido um período, o sistema solicita o período de 01/01/2000 até o dia atual mais 15 dias.\r"
                         "Isso ocorre pela fato do Advise sempre exigir um período.",
           .log = PapelLog::Periodo},
          {.tipo = T::Botao, .nome = "Btn_Importar_Advise", .rotulo = "Importar do Advise"}}},
        {lpSnap, "GrpSnap", "Snap", "Btn_Importar_Snap",
         {{.tipo = T::Texto, .nome = "Le_usuario_snap", .rotulo = "Usuário", .obrigatorio = "Usuário inválido !",
           .log = PapelLog::Usuario},
          {.tipo = T::Senha, .nome = "Le_senha_snap", .rotulo = "Senha", .obrigatorio = "Senha inválida !"},
          {.tipo = T::Periodo, .nome = "GrpSnapPeriodo", .rotulo = "Data do Filtro", .itens = "Msk_Snap_Data_Ini|Msk_Snap_Data_Fim",
           .ajuda = "btnHelpSnapData",
           .textoAjuda = "Se não for definido um período, o sistema solicita tudo até o dia atual.\rIsso ocorre pela fato do "
                         "Snap sempre exigir um período.",
           .log = PapelLog::Periodo},
          {.tipo = T::Botao, .nome = "Btn_Importar_Snap", .rotulo = "Importar do Snap"}}},
    };
    return tabela;
}

namespace {

// Returns null for a layout that is not in the table; the callers here test for it.
const Provedor* provedorDoLayout(int layout)
{
    for (const Provedor& p : TabelaProvedores())
        if (p.layout == layout) return &p;
    return nullptr;
}

// Turns a date that fails the check into an empty text, so the import gets either a valid date or
// none.
QString dataValidaOuVazia(const QString& texto) { return core::DataValida(texto, false, true) ? texto : QString(); }

} // namespace

PainelProvedores::PainelProvedores(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PainelProvedores"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    // monta only collects the groups in m_grupos; the next loop puts them in the row, in table
    // order.
    for (const Provedor& p : TabelaProvedores()) monta(p);
    for (QGroupBox* g : m_grupos) linha->addWidget(g);
    linha->addStretch();

    // Chq_AASP_Homolog and BtnAuditoriaRodOdu have actions of their own that the table does not
    // describe, so they are connected here, after monta has created them. Renaming either in the
    // table without changing it here would leave a null pointer.
    ui::conecta(static_cast<QCheckBox*>(controle("Chq_AASP_Homolog")), &QCheckBox::clicked, this,
                [this] { Chq_AASP_HomologClick(); });
    ui::conecta(static_cast<QPushButton*>(controle("BtnAuditoriaRodOdu")), &QPushButton::clicked, this,
                [this] { emit auditoriaRodOduPedida(); });
    // The RodOdu period starts as yesterday to today: opened on 10/05/2024, it shows 09/05/2024 to
    // 10/05/2024.
    static_cast<QLineEdit*>(controle("Msk_DataInicio"))->setText(QDate::currentDate().addDays(-1).toString(s("dd/MM/yyyy")));
    static_cast<QLineEdit*>(controle("Msk_DataFim"))->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
}

// Creates the controls of one provider in table order, one form row per field except for
// consecutive buttons, which are grouped. Links between fields are made after the loop, when all
// the controls of the group exist.
void PainelProvedores::monta(const Provedor& p)
{
    using namespace controles;
    using T = TipoCampoProvedor;
    QGroupBox* g = controles::grupo(this, s(p.grupo), s(p.titulo));
    // grupo() finds the box again through this property.
    g->setProperty("layoutPublicacao", p.layout);
    m_grupos << g;
    auto* f = new QFormLayout(g);
    // A choice can name a widget that comes later in the table, as rgExportadas does with
    // pe_Busca_Datas, so these pairs wait until the loop has ended.
    QList<QPair<const CampoProvedor*, QGroupBox*>> alternancias;
    // The help button of a field, saying its text when clicked.
    const auto ajudaDe = [this](const CampoProvedor& c, QWidget* pai) {
        QToolButton* ajuda = botaoAjuda(pai, s(c.ajuda));
        const QString texto = s(c.textoAjuda);
        ui::conecta(ajuda, &QToolButton::clicked, this, [texto] { ui::information(texto); });
        return ajuda;
    };
    const std::vector<CampoProvedor>& campos = p.campos;
    // The loop uses an index because the button case consumes several fields in one pass.
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const CampoProvedor& c = campos[i];
        switch (c.tipo) {
        case T::Texto:
        case T::Senha:
        case T::Chave: {
            QLineEdit* e = campo(g, s(c.nome), c.tipo != T::Texto);
            // The user cannot type a key of this type; its text comes from carrega,
            // carregaChaveAASPProducao or Chq_AASP_HomologClick.
            if (c.tipo == T::Chave) e->setEnabled(false);
            f->addRow(s(c.rotulo), e);
            break;
        }
        case T::Data: f->addRow(s(c.rotulo), campoData(g, s(c.nome))); break;
        case T::Marca: {
            auto* m = new QCheckBox(s(c.rotulo), g);
            m->setObjectName(s(c.nome));
            m->setChecked(c.marcado);
            f->addRow(m);
            break;
        }
        case T::Escolha: {
            // The order of the options matters: escolheuSegunda and the visibility link below both
            // take position 1 as the second option.
            QGroupBox* r = grupoRadio(g, s(c.nome), s(c.rotulo), s(c.itens).split(QLatin1Char('|')));
            if (*c.ajuda) {
                auto* l = new QHBoxLayout;
                l->addWidget(r, 1);
                l->addWidget(ajudaDe(c, g), 0, Qt::AlignTop);
                f->addRow(l);
            } else {
                f->addRow(r);
            }
            if (*c.alterna) alternancias.append({&c, r});
            break;
        }
        case T::Periodo: {
            QGroupBox* periodo = controles::grupo(g, s(c.nome), s(c.rotulo));
            const QStringList nomes = s(c.itens).split(QLatin1Char('|'));
            auto* l = new QHBoxLayout(periodo);
            // value() gives an empty name when the table lists fewer than two, where operator[]
            // would be out of range.
            QLineEdit* inicio = campoMascara(periodo, nomes.value(0));
            QLineEdit* fim = campoMascara(periodo, nomes.value(1));
            l->addWidget(rotulo(periodo, s("Inicio"), inicio));
            l->addWidget(inicio);
            l->addWidget(rotulo(periodo, s("Fim"), fim));
            l->addWidget(fim);
            if (*c.ajuda) l->addWidget(ajudaDe(c, periodo));
            l->addStretch();
            f->addRow(periodo);
            break;
        }
        case T::DataOculta: {
            auto* w = new QWidget(g);
            w->setObjectName(s(c.nome));
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            // The line gets the name from itens, while the enclosing widget gets nome. alterna can
            // so hide the label and the line together, and the date is read through itens.
            QLineEdit* d = campoMascara(w, s(c.itens));
            l->addWidget(rotulo(w, s(c.rotulo), d));
            l->addWidget(d);
            l->addStretch();
            // Starts hidden because the first option, which needs no date, is the one that applies
            // until the user picks the second.
            w->setVisible(false);
            f->addRow(w);
            break;
        }
        case T::Botao: {
            // Buttons in a row share one line; a lone button spans the row.
            QList<QPushButton*> linha;
            for (; i < campos.size() && campos[i].tipo == T::Botao; ++i) {
                QPushButton* b = botao(g, s(campos[i].nome), s(campos[i].rotulo));
                // Compares the text of the names, not their addresses. Only the button named in
                // botaoImportar asks for an import; another one, such as BtnAuditoriaRodOdu, has
                // to be connected elsewhere.
                if (qstrcmp(campos[i].nome, p.botaoImportar) == 0) {
                    const int layout = p.layout;
                    ui::conecta(b, &QPushButton::clicked, this, [this, layout] { emit importacaoPedida(layout); });
                }
                linha << b;
            }
            // The inner loop stops one past the last button and the outer loop adds one more, so
            // without this step the field after the buttons would be skipped. For RodOdu the
            // buttons are fields 6 and 7: the inner loop ends at 8, this gives 7, and the outer
            // increment returns to 8, the end.
            --i;
            if (linha.size() == 1) {
                f->addRow(linha.first());
            } else {
                auto* l = new QHBoxLayout;
                for (QPushButton* b : linha) l->addWidget(b);
                f->addRow(l);
            }
            break;
        }
        }
    }
    // Hiding the target does not clear it, so its dates keep their text and can still be read.
    for (const auto& [c, r] : alternancias) {
        QWidget* alvo = g->findChild<QWidget*>(s(c->alterna));
        if (!alvo) continue;
        alvo->setVisible(false);
        ui::conecta(escolhas(r), &QButtonGroup::idClicked, this, [alvo](int i) { alvo->setVisible(i == 1); });
    }
}

// Searches all descendants, so a name must be unique across every provider and not just within its
// group. An unknown name gives null, and the accessors below cast the result without testing it,
// so they need a name from the table and a control of the matching type.
QWidget* PainelProvedores::controle(const QString& nome) const { return findChild<QWidget*>(nome); }

QWidget* PainelProvedores::controle(const char* nome) const { return controle(s(nome)); }

QString PainelProvedores::texto(const char* nome) const { return static_cast<QLineEdit*>(controle(nome))->text(); }

QString PainelProvedores::data(const QString& nome) const
{
    return controles::textoData(static_cast<QLineEdit*>(controle(nome)));
}

QString PainelProvedores::data(const char* nome) const { return data(s(nome)); }

// A Data field is itself the date edit, found by nome. For a DataOculta, nome is the enclosing
// widget, so the line is looked up by itens: Msk_Data_Kurier inside p_data_kurier.
QString PainelProvedores::dataDoCampo(const CampoProvedor& c) const
{
    if (c.tipo == TipoCampoProvedor::Data)
        return static_cast<QDateEdit*>(controle(c.nome))->date().toString(s("dd/MM/yyyy"));
    return data(s(c.itens));
}

bool PainelProvedores::escolheuSegunda(const char* nome) const
{
    return controles::escolha(static_cast<QGroupBox*>(controle(nome))) == 1;
}

bool PainelProvedores::marcada(const char* nome) const { return static_cast<QCheckBox*>(controle(nome))->isChecked(); }

// Returns null when no group has this layout.
QGroupBox* PainelProvedores::grupo(int layout) const
{
    for (QGroupBox* g : m_grupos)
        if (g->property("layoutPublicacao").toInt() == layout) return g;
    return nullptr;
}

QPushButton* PainelProvedores::botaoImportar(int layout) const
{
    const Provedor* p = provedorDoLayout(layout);
    return p ? findChild<QPushButton*>(s(p->botaoImportar)) : nullptr;
}

// Fills the fields from the local settings; the AASP and PubOnline keys come through
// LeSegredoLocal and the other texts through LeConfigLocal. The password lines of RodOdu, Kurier,
// Advise and Snap are not filled here. The AASP, PubOnline and Snap dates go back to today on each
// call, replacing what the user had chosen.
void PainelProvedores::carrega(bool homologacao)
{
    const auto preenche = [this](const char* nome, const QString& valor) {
        static_cast<QLineEdit*>(controle(nome))->setText(valor);
    };
    preenche("lblRodOduUsuario", core::LeConfigLocal(s("RODODUIntegracao"), s("Usuario")));
    preenche("lblRodOduGrupo", core::LeConfigLocal(s("RODODUIntegracao"), s("Grupo")));
    static_cast<QCheckBox*>(controle("Chq_Mostrar_XML"))->setChecked(controles::lido(s("RODODUIntegracao"), s("AbrirXML"), false));
    preenche("Le_Chave_AASP", LeSegredoLocal(s("AASPIntegracao"), s("Chave")));
    preenche("Le_cod_associado_AASP", core::LeConfigLocal(s("AASPIntegracao"), s("Associado")));
    preenche("Le_Chave_PubOnline", LeSegredoLocal(s("PubOnlineIntegracaoPub"), s("Chave")));
    preenche("Le_usuario_Kurier", core::LeConfigLocal(s("KurierIntegracao"), s("Usuario")));
    preenche("Le_usuario_advise", core::LeConfigLocal(s("AdviseIntegracao"), s("Usuario")));
    preenche("Le_grupo_advise", core::LeConfigLocal(s("AdviseIntegracao"), s("Grupo")));
    preenche("Le_usuario_snap", core::LeConfigLocal(s("SnapIntegracao"), s("Usuario")));
    static_cast<QDateEdit*>(controle("Dtp_Data_AASP"))->setDate(QDate::currentDate());
    static_cast<QDateEdit*>(controle("Dtp_Data_PubOnline"))->setDate(QDate::currentDate());
    preenche("Msk_Snap_Data_Ini", QDate::currentDate().toString(s("dd/MM/yyyy")));
    preenche("Msk_Snap_Data_Fim", QDate::currentDate().toString(s("dd/MM/yyyy")));

    auto* homolog = static_cast<QCheckBox*>(controle("Chq_AASP_Homolog"));
    homolog->setVisible(homologacao);
    // setChecked does not emit clicked, so Chq_AASP_HomologClick does not run here and the key
    // filled above stays until the user clicks the box.
    homolog->setChecked(homologacao);
    // The table starts this filter checked. It is unchecked for homologation only; otherwise its
    // current state is kept.
    if (homologacao) static_cast<QCheckBox*>(controle("Chq_AASP"))->setChecked(false);
}

// Covers the RodOdu choice, its help button and the audit button. The period box is not touched,
// as its visibility follows the choice.
void PainelProvedores::mostraAuditoria(bool visivel)
{
    for (const char* nome : {"rgExportadas", "btnHelpRodOduData", "BtnAuditoriaRodOdu"}) controle(nome)->setVisible(visivel);
}

// Loads the key for production whatever the state of the homologation box, which is not changed.
void PainelProvedores::carregaChaveAASPProducao()
{
    static_cast<QLineEdit*>(controle("Le_Chave_AASP"))->setText(LeChaveAASP(true));
}

// The argument of LeChaveAASP asks for the production key, hence the negation: a checked box
// passes false.
void PainelProvedores::Chq_AASP_HomologClick()
{
    static_cast<QLineEdit*>(controle("Le_Chave_AASP"))->setText(LeChaveAASP(!marcada("Chq_AASP_Homolog")));
}

// Sets the visibility from the current choice. The link made in monta reacts only to clicks, so a
// choice changed by code needs this call.
void PainelProvedores::Rdg_Busca_Pub_KurierClick() { controle("p_data_kurier")->setVisible(escolheuSegunda("Rdg_Busca_Pub_Kurier")); }

// Stops at the first empty mandatory field in table order, shows its message and moves the focus
// there. With both AASP fields empty, only "Chave inválida !" appears. Spaces alone count as
// empty. An unknown layout returns false without a message. The cast requires that obrigatorio be
// set only on fields built as a QLineEdit: Texto, Senha or Chave.
bool PainelProvedores::preenchido(int layout)
{
    const Provedor* p = provedorDoLayout(layout);
    if (!p) return false;
    for (const CampoProvedor& c : p->campos) {
        if (!*c.obrigatorio) continue;
        auto* e = static_cast<QLineEdit*>(controle(c.nome));
        if (!e->text().trimmed().isEmpty()) continue;
        ui::warning(s(c.obrigatorio));
        e->setFocus();
        return false;
    }
    return true;
}

// Does not check the mandatory fields, so preenchido has to be called first where that matters.
// User names are trimmed, while passwords go exactly as typed because a space may belong to them.
// The result of RodOdu is 1 or 0 for success or failure, not a number of publications.
int PainelProvedores::importa(int layout, CaixaLog* caixa)
{
    // Stays -1 for an unknown layout, which tells it apart from an import that found 0
    // publications.
    int quantidade = -1;
    switch (layout) {
    case lpRodOdu:
        return ImportaPublicacoesRodOdu(caixa, texto("lblRodOduUsuario").trimmed(), texto("lblRodOduSenha"),
                                        texto("lblRodOduGrupo").trimmed(), data("Msk_DataInicio"), data("Msk_DataFim"),
                                        marcada("Chq_Mostrar_XML"))
                   ? 1
                   : 0;
    case lpSnap:
        // Each end of the Snap period is checked on its own, so a valid start is kept even when
        // the end is blank.
        ImportaPublicacoesSnap(caixa, texto("Le_usuario_snap").trimmed(), texto("Le_senha_snap"),
                               dataValidaOuVazia(data("Msk_Snap_Data_Ini")), dataValidaOuVazia(data("Msk_Snap_Data_Fim")),
                               quantidade);
        break;
    case lpAASP:
        ImportaPublicacoesAASP(caixa, texto("Le_Chave_AASP").trimmed(), texto("Le_cod_associado_AASP").trimmed(),
                               static_cast<QDateEdit*>(controle("Dtp_Data_AASP"))->date().toString(s("dd/MM/yyyy")),
                               quantidade, marcada("Chq_AASP"));
        break;
    case lpPubOnline:
        // This date goes in ISO order, unlike the AASP one: 5 March 2024 is 2024-03-05 here and
        // 05/03/2024 there.
        ImportaPublicacoesPubOnline(caixa, texto("Le_Chave_PubOnline").trimmed(),
                                    static_cast<QDateEdit*>(controle("Dtp_Data_PubOnline"))->date().toString(s("yyyy-MM-dd")),
                                    quantidade, false);
        break;
    case lpKurier:
        // The date is read and passed for both options, also while its field is hidden; the last
        // argument tells which option is chosen.
        ImportaPublicacoesKurier(caixa, texto("Le_usuario_Kurier").trimmed(), texto("Le_senha_Kurier"),
                                 data("Msk_Data_Kurier"), quantidade, escolheuSegunda("Rdg_Busca_Pub_Kurier"));
        break;
    case lpAdvise: {
        QString inicio = data("Msk_Advise_Data_Ini"), fim = data("Msk_Advise_Data_Fim");
        // The Advise period counts only as a pair: if either end is invalid, both are sent empty.
        // A start of 10/05/2024 with a blank end therefore goes as no period at all.
        if (!core::DataValida(inicio, false, true) || !core::DataValida(fim, false, true)) inicio = fim = QString();
        ImportaPublicacoesAdvise(caixa, texto("Le_usuario_advise").trimmed(), texto("Le_senha_advise"), inicio, fim,
                                 texto("Le_grupo_advise"), escolheuSegunda("Rdg_Advise_JaImportadas"), quantidade);
        break;
    }
    default: break;
    }
    return quantidade;
}

// importa does not look at this choice, so a caller that handles the two cases differently has to
// ask here.
bool PainelProvedores::jaImportadasRodOdu() const { return escolheuSegunda("rgExportadas"); }

// Both ends must be valid; a period with one date is refused. The order of the two dates is not
// compared.
bool PainelProvedores::periodoRodOduValido() const
{
    return core::DataValida(data("Msk_DataInicio"), false, true) && core::DataValida(data("Msk_DataFim"), false, true);
}

// importa reads these two lines even while the period box is hidden, so dates left in them would
// go along with the next RodOdu import.
void PainelProvedores::limpaPeriodoRodOdu()
{
    static_cast<QLineEdit*>(controle("Msk_DataInicio"))->clear();
    static_cast<QLineEdit*>(controle("Msk_DataFim"))->clear();
}

// Walks the table and copies each field into the member given by its log role. Members without a
// matching role keep the values the caller gave them, and an unknown layout leaves d unchanged.
// The table gives no password or key field a role, which keeps them out of the log; a new one must
// follow this. The controls are read as they are now, so call it before they are cleared or
// reloaded.
void PainelProvedores::preencheLog(int layout, DadosLogConfiguracao& d) const
{
    const Provedor* p = provedorDoLayout(layout);
    if (!p) return;
    for (const CampoProvedor& c : p->campos) {
        switch (c.log) {
        case PapelLog::Nenhum: break;
        case PapelLog::Grupo: d.grupo = texto(c.nome); break;
        case PapelLog::Usuario: d.usuarioProvedor = texto(c.nome); break;
        case PapelLog::Associado: d.associado = texto(c.nome); break;
        // dataDoCampo covers both the date edit of AASP and PubOnline and the masked line of
        // Kurier.
        case PapelLog::Data: d.data = dataDoCampo(c); break;
        case PapelLog::Periodo: {
            const QStringList nomes = s(c.itens).split(QLatin1Char('|'));
            // These dates do not pass through the validity check that importa applies for Snap and
            // Advise, so the log can hold a date that was sent empty.
            d.dataInicio = data(nomes.value(0));
            d.dataFim = data(nomes.value(1));
            break;
        }
        case PapelLog::JaImportadas: d.jaImportadas = escolheuSegunda(c.nome); break;
        case PapelLog::Homologacao: d.homologacao = marcada(c.nome); break;
        case PapelLog::SomenteNaoConsultadas: d.somenteNaoConsultadas = marcada(c.nome); break;
        }
    }
}

} // namespace lavrix::publications
