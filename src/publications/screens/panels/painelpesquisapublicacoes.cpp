/*
 * Builds the search criteria form and turns what the user has entered into one
 * CriteriosPesquisaPublicacoes value. The constructor creates the controls and lays them out; its
 * buttons run no search themselves but emit a signal for the owner to act on. The provider list is
 * filled later by CarregaListaPublicadores or MarcaPublicador, so until one of them is called no
 * provider can be checked. The item check states are the only record of the chosen providers:
 * PublicadoresMarcados reads them, and criterios builds on its result. The pending row has its own
 * dates, which do not enter criterios and are read through pendentesDe and pendentesAte.
 */
#include "publications/screens/panels/painelpesquisapublicacoes.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "publications/data/consultasimportacao.h"
#include "publications/screens/panels/controlespublicacoes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// An empty or half-filled mask still returns its separators, so its text does not match the format
// and the result is an invalid QDateTime. A date without a time is invalid too: "10/05/2024 14:30"
// parses, "10/05/2024 :" does not.
QDateTime dataHoraCriterio(const QLineEdit* e) { return QDateTime::fromString(e->text().trimmed(), s("dd/MM/yyyy HH:mm")); }

} // namespace

PainelPesquisaPublicacoes::PainelPesquisaPublicacoes(QWidget* parent) : QGroupBox(s(" Pesquisa : "), parent)
{
    using namespace controles;
    setObjectName(s("GrpPesquisa"));
    auto* gl = new QHBoxLayout(this);
    auto* provedores = new QVBoxLayout;
    m_publicadores = new QListWidget(this);
    m_publicadores->setObjectName(s("ListaPublicadores"));
    m_publicadores->setMaximumWidth(220);
    provedores->addWidget(new QLabel(s("Publicadores"), this));
    provedores->addWidget(m_publicadores);
    gl->addLayout(provedores);

    auto* criteriosLayout = new QGridLayout;
    // The width is measured on a full date and time plus 16 pixels, also for the fields that hold
    // just a date, so the start and end columns line up.
    const auto mascara = [this](const QString& nome, const QString& formato) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setInputMask(formato);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:000")) + 16);
        return e;
    };
    m_status = new QComboBox(this);
    m_status->setObjectName(s("Cb_Status_Pub"));
    m_status->addItems(ItensStatusPesquisa());
    m_recebimentoDe = mascara(s("Msk_Recebimento_Ini"), s("99/99/9999 99:99;_"));
    m_recebimentoAte = mascara(s("Msk_Recebimento_Fim"), s("99/99/9999 99:99;_"));
    m_publicacaoDe = mascara(s("Msk_Publicacao_Ini"), s("99/99/9999;_"));
    m_publicacaoAte = mascara(s("Msk_Publicacao_Fim"), s("99/99/9999;_"));
    m_tratamentoDe = mascara(s("Msk_Tratamento_Ini"), s("99/99/9999 99:99;_"));
    m_tratamentoAte = mascara(s("Msk_Tratamento_Fim"), s("99/99/9999 99:99;_"));
    m_processo = campo(this, s("Edt_Processo_Pub"));
    m_usuario = campo(this, s("Edt_Usuario_Pub"));
    m_configParam1 = campo(this, s("Edt_Config_Param1"));
    m_configParam2 = campo(this, s("Edt_Config_Param2"));
    m_configParam3 = campo(this, s("Edt_Config_Param3"));
    m_texto = campo(this, s("Edt_Texto_Pub"));
    // Both lambdas below share this row counter by reference and advance it after each row they
    // add.
    int linha = 0;
    const auto par = [&](const QString& titulo, QWidget* de, QWidget* ate) {
        criteriosLayout->addWidget(new QLabel(titulo, this), linha, 0);
        criteriosLayout->addWidget(de, linha, 1);
        if (ate) {
            criteriosLayout->addWidget(new QLabel(s("até"), this), linha, 2);
            criteriosLayout->addWidget(ate, linha, 3);
        }
        ++linha;
    };
    par(s("Status"), m_status, nullptr);
    par(s("Data de Recebimento"), m_recebimentoDe, m_recebimentoAte);
    par(s("Data da Publicação"), m_publicacaoDe, m_publicacaoAte);
    par(s("Data da Tratamento"), m_tratamentoDe, m_tratamentoAte);
    // Starting again at row 0 puts the text criteria in columns 4 and 5 beside the dates, not
    // under them. The left side fills rows 0 to 3 and the right side rows 0 to 5.
    linha = 0;
    const auto textoCriterio = [&](const QString& titulo, QWidget* campoTexto) {
        criteriosLayout->addWidget(new QLabel(titulo, this), linha, 4);
        criteriosLayout->addWidget(campoTexto, linha, 5);
        ++linha;
    };
    textoCriterio(s("Processo"), m_processo);
    textoCriterio(s("Usuário Lavrix"), m_usuario);
    textoCriterio(s("Config.Param 1"), m_configParam1);
    textoCriterio(s("Config.Param 2"), m_configParam2);
    textoCriterio(s("Config.Param 3"), m_configParam3);
    textoCriterio(s("Texto"), m_texto);
    criteriosLayout->setColumnStretch(5, 1);
    auto* direita = new QVBoxLayout;
    direita->addLayout(criteriosLayout);
    // The pending row lives in a widget of its own so that mostraPendentes can hide its labels,
    // dates and button in one call.
    m_pendentes = new QWidget(this);
    m_pendentes->setObjectName(s("Pnl_Pendentes"));
    auto* pl = new QHBoxLayout(m_pendentes);
    pl->setContentsMargins(0, 0, 0, 0);
    m_pendentesDe = campoData(m_pendentes, s("Dt_PendentesIni"));
    m_pendentesAte = campoData(m_pendentes, s("Dt_PendentesFim"));
    auto* carregar = new QToolButton(m_pendentes);
    carregar->setObjectName(s("SB_Tratar_Pub_Pendentes"));
    carregar->setText(s("Carregar"));
    pl->addWidget(new QLabel(s("Carregar publicações pendentes de "), m_pendentes));
    pl->addWidget(m_pendentesDe);
    pl->addWidget(new QLabel(s("até"), m_pendentes));
    pl->addWidget(m_pendentesAte);
    pl->addWidget(carregar);
    pl->addStretch();
    direita->addWidget(m_pendentes);
    auto* botoes = new QHBoxLayout;
    QPushButton* pesquisar = botao(this, s("Btn_Pesquisa_Publicacoes"), s("&Pesquisar"));
    QPushButton* tratar = botao(this, s("Btn_Tratar_Publicacao"), s("Tratar Publicações"));
    QPushButton* naoTratadas = botao(this, s("Btn_Pub_Nao_Tratada"), s("Definir como não tratadas"));
    QPushButton* duplicadas = botao(this, s("SB_Pub_Duplicadas_Aba"), s("Publicações duplicadas"));
    botoes->addStretch();
    for (QPushButton* b : {pesquisar, tratar, naoTratadas, duplicadas}) botoes->addWidget(b);
    direita->addLayout(botoes);
    gl->addLayout(direita, 1);

    ui::conecta(pesquisar, &QPushButton::clicked, this, [this] { emit pesquisaPedida(); });
    ui::conecta(tratar, &QPushButton::clicked, this, [this] { emit tratamentoPedido(); });
    ui::conecta(naoTratadas, &QPushButton::clicked, this, [this] { emit naoTratadasPedido(); });
    ui::conecta(duplicadas, &QPushButton::clicked, this, [this] { emit duplicadasPedido(); });
    ui::conecta(carregar, &QToolButton::clicked, this, [this] { emit pendentesPedido(); });
}

void PainelPesquisaPublicacoes::CarregaListaPublicadores()
{
    // The checks are kept by name: the list's order changes as providers come and go.
    QSet<QString> marcados;
    // The checked names must be collected before clear(), which deletes the items and their check
    // states with them. A checked provider that the new query no longer returns loses its check.
    for (int i = 0; i < m_publicadores->count(); ++i)
        if (m_publicadores->item(i)->checkState() == Qt::Checked) marcados << m_publicadores->item(i)->text();
    m_publicadores->clear();
    for (const QString& nome : NomesPublicadores(core::database())) {
        // Passing the list as parent already inserts the item, so there is no separate add.
        auto* item = new QListWidgetItem(nome, m_publicadores);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marcados.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

// The reload keeps the earlier checks, but the loop then sets every item again, so only the
// providers matching nome end up checked. With "%Kurier%" the leading sign selects the search by
// part and resto becomes "Kurier"; without it the whole name must be equal. Both comparisons are
// case-sensitive. A lone "%" leaves resto empty, which every name contains, so the whole list gets
// checked.
void PainelPesquisaPublicacoes::MarcaPublicador(const QString& nome)
{
    CarregaListaPublicadores();
    const bool contem = nome.startsWith(QLatin1Char('%'));
    QString resto = nome;
    if (contem) resto = resto.mid(1);
    if (resto.endsWith(QLatin1Char('%'))) resto.chop(1);
    for (int i = 0; i < m_publicadores->count(); ++i) {
        QListWidgetItem* item = m_publicadores->item(i);
        const bool marca = contem ? item->text().contains(resto) : item->text() == nome;
        item->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    }
}

// Quotes inside a name are doubled for the SQL literal: Folha d'Oeste becomes 'Folha d''Oeste'.
// With nothing checked the result is an empty string, not a pair of quotes.
QString PainelPesquisaPublicacoes::PublicadoresMarcados() const
{
    QStringList r;
    for (int i = 0; i < m_publicadores->count(); ++i)
        if (m_publicadores->item(i)->checkState() == Qt::Checked)
            r << QLatin1Char('\'') + m_publicadores->item(i)->text().replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
    return r.join(QLatin1Char(','));
}

// The checks go away with the items, so the next CarregaListaPublicadores starts with every
// provider unchecked.
void PainelPesquisaPublicacoes::limpaPublicadores() { m_publicadores->clear(); }

CriteriosPesquisaPublicacoes PainelPesquisaPublicacoes::criterios() const
{
    CriteriosPesquisaPublicacoes c;
    // Without SkipEmptyParts an empty selection would give a list holding one empty name instead
    // of an empty list.
    c.publicadores = PublicadoresMarcados().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& p : c.publicadores) p = p.trimmed().remove(QLatin1Char('\''));
    // The status travels as a position in the combo box, so the order of ItensStatusPesquisa() is
    // part of its meaning.
    c.status = m_status->currentIndex();
    c.recebimentoDe = dataHoraCriterio(m_recebimentoDe);
    c.recebimentoAte = dataHoraCriterio(m_recebimentoAte);
    // As with the date and time fields, an incomplete mask gives an invalid QDate and no message
    // to the user.
    c.publicacaoDe = QDate::fromString(m_publicacaoDe->text().trimmed(), s("dd/MM/yyyy"));
    c.publicacaoAte = QDate::fromString(m_publicacaoAte->text().trimmed(), s("dd/MM/yyyy"));
    c.tratamentoDe = dataHoraCriterio(m_tratamentoDe);
    c.tratamentoAte = dataHoraCriterio(m_tratamentoAte);
    c.processo = m_processo->text();
    c.usuario = m_usuario->text();
    c.configParam1 = m_configParam1->text();
    c.configParam2 = m_configParam2->text();
    c.configParam3 = m_configParam3->text();
    c.texto = m_texto->text();
    return c;
}

// Hiding the row leaves its dates untouched, while each call that shows it resets both and
// discards a range the user had picked. maisAntiga must be in dd/MM/yyyy; an empty or unreadable
// text makes the range start today.
void PainelPesquisaPublicacoes::mostraPendentes(bool visivel, const QString& maisAntiga)
{
    m_pendentes->setVisible(visivel);
    if (!visivel) return;
    const QDate d = QDate::fromString(maisAntiga, s("dd/MM/yyyy"));
    m_pendentesDe->setDate(d.isValid() ? d : QDate::currentDate());
    m_pendentesAte->setDate(QDate::currentDate());
}

QDateTime PainelPesquisaPublicacoes::pendentesDe() const { return QDateTime(m_pendentesDe->date(), QTime(0, 0, 0)); }

// The end is the last second of the day, so the range covers both of its days in full: 03/05 to
// 03/05 runs from 00:00:00 to 23:59:59.
QDateTime PainelPesquisaPublicacoes::pendentesAte() const { return QDateTime(m_pendentesAte->date(), QTime(23, 59, 59)); }

} // namespace lavrix::publications
