/*
 * Lays out the choice of import layout, RodOdu version, file and reading options, and keeps them
 * consistent with the chosen file. A file picked in the dialog goes through EscolheArquivo, which
 * reads its version and may change the layout on its own. A layout picked by the user is announced
 * by layoutEscolhido, while one set through escolheLayout stays silent; the flag m_aplicandoLayout
 * tells the two apart. The combo positions double as layout numbers across the panel and in the
 * saved default.
 */
#include "publications/screens/panels/painelarquivoimportacao.h"

#include "core/routines/localsettings.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/data/files/layoutspublicacao.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/screens/panels/controlespublicacoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::publications {

using ::lavrix::text::s;

PainelArquivoImportacao::PainelArquivoImportacao(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PnlArquivo"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    auto* linhaLayout = new QHBoxLayout;
    auto* lblLayout = new QLabel(s("Layout de importação"), this);
    m_layout = new QComboBox(this);
    m_layout->setObjectName(s("Cb_Layout"));
    // The position of each name is its layout number: the code compares currentIndex with the lp
    // constants and passes them to escolheLayout. Inserting or reordering names would break that
    // match and also change the meaning of the defaults already saved on users' machines.
    m_layout->addItems({s("Data Venia"), s("Net Word"), s("RodOdu /TXT Padrão"), s("Kurier Publicações"), s("Kurier Distribuição"),
                        s("InfoCons"), s("AASP"), s("Publicacões online"), s("Publicador Destaque"), s("Advise"), s("Snap")});
    lblLayout->setBuddy(m_layout);
    m_salvaPadrao = new QToolButton(this);
    m_salvaPadrao->setObjectName(s("BtnSalvaPadrao"));
    m_salvaPadrao->setText(s("Salvar padrão"));
    m_salvaPadrao->setToolTip(s("Salvar este layout como padrão"));
    auto* lblVersao = new QLabel(s("Layout Rododu : "), this);
    m_versaoRodOdu = new QComboBox(this);
    m_versaoRodOdu->setObjectName(s("Cb_LayoutRododu"));
    // EscolheArquivo sets these by position, 1 for version "03" and 2 for "04", so the order
    // matters here too.
    m_versaoRodOdu->addItems({s("Antigo"), s("Versão 3"), s("Versão 4")});
    lblVersao->setBuddy(m_versaoRodOdu);
    linhaLayout->addWidget(lblLayout);
    linhaLayout->addWidget(m_layout, 1);
    linhaLayout->addWidget(m_salvaPadrao);
    linhaLayout->addSpacing(16);
    linhaLayout->addWidget(lblVersao);
    linhaLayout->addWidget(m_versaoRodOdu);
    l->addLayout(linhaLayout);

    auto* linhaPath = new QHBoxLayout;
    auto* lblPath = new QLabel(s("Caminho do arquivo"), this);
    m_caminho = controles::campo(this, s("Edt_Path"));
    lblPath->setBuddy(m_caminho);
    m_escolheArquivo = new QToolButton(this);
    m_escolheArquivo->setObjectName(s("SB_Arquivo"));
    m_escolheArquivo->setText(s("..."));
    m_escolheArquivo->setToolTip(s("Escolher o arquivo"));
    linhaPath->addWidget(lblPath);
    linhaPath->addWidget(m_caminho, 1);
    linhaPath->addWidget(m_escolheArquivo);
    l->addLayout(linhaPath);

    m_opcoes = controles::grupo(this, s("GrpOpcoes"), s("Opções"));
    auto* lo = new QHBoxLayout(m_opcoes);
    m_retiraZero = new QCheckBox(s("Retirar zero à esquerda (Nº Processo)"), m_opcoes);
    m_retiraZero->setObjectName(s("Chk_RetiraZero"));
    m_mostraAbaDetalhes = new QCheckBox(s("Apresentar aba \"Detalhes das pub. que não foram encontrados processos\""), m_opcoes);
    m_mostraAbaDetalhes->setObjectName(s("Chk_MostraAbaDetalhes"));
    m_buscaSimples = new QCheckBox(s("Utilizar busca Simplificada de numero processual"), m_opcoes);
    m_buscaSimples->setObjectName(s("ChqBuscaSimples"));
    // The only one of the three options that starts checked.
    m_buscaSimples->setChecked(true);
    lo->addWidget(m_retiraZero);
    lo->addWidget(m_mostraAbaDetalhes);
    lo->addWidget(m_buscaSimples);
    lo->addStretch();
    l->addWidget(m_opcoes);

    // Qt emits currentIndexChanged for changes made by code as well as by the user, so the flag
    // filters out those made through escolheLayout. A direct setCurrentIndex on the combo returned
    // by layouts() is still announced as a choice.
    ui::conecta(m_layout, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_aplicandoLayout) emit layoutEscolhido(i);
    });
    ui::conecta(m_escolheArquivo, &QToolButton::clicked, this, [this] {
        // Data Venia is read from a dbf table, the other layouts from text or XML, so the dialog's
        // filter follows the layout chosen at the moment of the click.
        const QString filtro = m_layout->currentIndex() == lpDataVenia ? s("*.dbf") : s("*.txt;*.xml;*.*");
        const QString f = ui::prompts().openFile(s("Busca Retorno"), m_caminho->text(), filtro);
        // An empty name means the dialog was cancelled; the path, version and layout then stay as
        // they were.
        if (!f.isEmpty()) EscolheArquivo(f);
    });
    ui::conecta(m_salvaPadrao, &QToolButton::clicked, this, [this] { BtnSalvaPadraoClick(); });
}

// The flag only needs to cover this one call, because the signal is delivered directly, before
// setCurrentIndex returns. It must go back to false afterwards, or the user's later choices would
// no longer be announced.
void PainelArquivoImportacao::escolheLayout(int indice)
{
    m_aplicandoLayout = true;
    m_layout->setCurrentIndex(indice);
    m_aplicandoLayout = false;
}

// The version is stored for whatever file is given, but only three values change the layout. A
// file read as "04" selects the RodOdu layout and version index 2; "INFOCONS" selects its layout
// and leaves the RodOdu version alone. With any other value the user's layout stays. Since the
// change goes through escolheLayout, a caller that depends on the layout gets no signal and has to
// look at it after this call.
void PainelArquivoImportacao::EscolheArquivo(const QString& caminho)
{
    m_caminho->setText(caminho);
    m_versaoArquivo = VersaoArquivoPublicacao(caminho);
    if (m_versaoArquivo == QLatin1String("03") || m_versaoArquivo == QLatin1String("04")) {
        escolheLayout(lpRodOdu);
        m_versaoRodOdu->setCurrentIndex(m_versaoArquivo == QLatin1String("03") ? 1 : 2);
    } else if (m_versaoArquivo == QLatin1String("INFOCONS")) {
        escolheLayout(lpInfoCons);
    }
}

void PainelArquivoImportacao::BtnSalvaPadraoClick()
{
    const int indice = m_layout->currentIndex();
    // The index is -1 when the combo has no current item, and that must not be saved as a default.
    if (indice < 0) return;
    if (!ui::confirm(s("Deseja salvar o \"") + m_layout->currentText() + s("\" como padrão ?"), s("Publicador"))) return;
    // The list position is stored as text, for example "2" for the third layout, in this machine's
    // local settings.
    core::GravaConfigLocal(s("Publicador"), s("PublicadorPadrao"), QString::number(indice));
    ui::information(s("Esta configuração foi salva na sua máquina !"));
}

} // namespace lavrix::publications
