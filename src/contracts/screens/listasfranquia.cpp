#include "contracts/screens/listasfranquia.h"

#include "contracts/rules/distribuicaofranquia.h"
#include "contracts/screens/campodata.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QString horasFranquiaTexto(double h) { return QString::number(h, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

} // namespace

template <class Linha>
ListaDatasHoras<Linha>::ListaDatasHoras(TForm_Contratos& tela, const char* nomeGrade, const char* sufixo)
    : AbaLinhasTipadas<Linha>(
          tela, tabelaLinhas(nomeGrade, {s("Data Inicial"), s("Data Final"), s("Quantidade de Horas")}), sufixo)
{
    const QString fim = QString::fromLatin1(sufixo);
    edtDataI = new CampoData;
    edtDataI->setObjectName(s("edtDataI") + fim);
    edtDataF = new CampoData;
    edtDataF->setObjectName(s("edtDataF") + fim);
    spHoras = new QDoubleSpinBox;
    spHoras->setObjectName(s("spHoras") + fim);
    spHoras->setRange(0, 99999999);
    spHoras->setDecimals(2);
    auto* form = new QFormLayout;
    form->addRow(s("Data Inicial"), edtDataI);
    form->addRow(s("Data Final"), edtDataF);
    form->addRow(s("Quantidade de Horas"), spHoras);
    m_lado = new QVBoxLayout;
    m_lado->addLayout(form);
    m_lado->addLayout(this->barraBotoes());
    m_lado->addStretch();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(this->m_grade, 3);
    l->addLayout(m_lado, 2);
    for (CampoData* e : {edtDataI, edtDataF})
        QObject::connect(e, &QLineEdit::textEdited, this, [this] { this->editar(); });
    QObject::connect(spHoras, &QDoubleSpinBox::valueChanged, this, [this] { this->editar(); });
    this->defineEstado(EstadoLinhas::Fechada);
}

template <class Linha>
QStringList ListaDatasHoras<Linha>::textosLinha(const Linha& l) const
{
    return {l.dataI.toString(s("dd/MM/yyyy")), l.dataF.toString(s("dd/MM/yyyy")), horasFranquiaTexto(l.horas)};
}

template <class Linha>
void ListaDatasHoras<Linha>::mostra(const Linha& l)
{
    this->m_carregando = true;
    this->m_buffer = l;
    edtDataI->setDate(l.dataI);
    edtDataF->setDate(l.dataF);
    spHoras->setValue(l.horas);
    this->m_carregando = false;
}

template <class Linha>
QList<QWidget*> ListaDatasHoras<Linha>::editores() const
{
    return {edtDataI, edtDataF, spHoras};
}

template <class Linha>
bool ListaDatasHoras<Linha>::podeInserir()
{
    if (this->m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(mensagensfranquia::gravarContratoAntes());
        return false;
    }
    if (this->m_estado != EstadoLinhas::Navegando || this->m_contrato.isEmpty()) return false;
    Linha l;
    l.contrato = this->m_contrato;
    this->defineEstado(EstadoLinhas::Inserindo);
    mostra(l);
    edtDataI->setFocus();
    return true;
}

template <class Linha>
Linha ListaDatasHoras<Linha>::digitada() const
{
    Linha l = this->m_buffer;
    l.contrato = this->m_contrato;
    l.dataI = edtDataI->date();
    l.dataF = edtDataF->date();
    l.horas = spHoras->value();
    return l;
}

// --- periods ---

ListaPeriodosFranquia::ListaPeriodosFranquia(TForm_Contratos& tela)
    : ListaDatasHoras(tela, "cxGridPeriodoFranquia", "FranquiaDist")
{
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnRevisao = new QPushButton(s("Revisar Saldos"));
    btnRevisao->setObjectName(s("btnRevisao"));
    m_lado->insertWidget(2, btnRevisao, 0, Qt::AlignLeft);
    ui::conecta(btnRevisao, &QPushButton::clicked, this, [this] { btnRevisaoClick(); });
    estadoDefinido();
}

QList<PeriodoFranquia> ListaPeriodosFranquia::leLinhas() { return dados::periodosFranquia(core::database(), m_contrato); }

void ListaPeriodosFranquia::estadoDefinido()
{
    if (btnRevisao) btnRevisao->setEnabled(m_estado == EstadoLinhas::Navegando && !m_linhas.isEmpty());
}

void ListaPeriodosFranquia::InserirClick() { podeInserir(); }

bool ListaPeriodosFranquia::Gravar()
{
    if (!editando()) return false;
    const ResultadoPeriodoFranquia r =
        GravaPeriodoFranquia(core::database(), digitada(), m_tela.contratoAtual().acumulaSaldo);
    if (r.recusa) {
        ui::warning(*r.recusa);
        return false;
    }
    for (const QString& aviso : r.avisos) ui::warning(aviso);
    carrega(r.id);
    return true;
}

void ListaPeriodosFranquia::ApagarClick()
{
    const QList<int> linhas = linhasParaApagar(mensagensfranquia::apagarPeriodo());
    if (linhas.isEmpty()) return;
    QList<int> ids;
    // The last selected first.
    for (auto it = linhas.crbegin(); it != linhas.crend(); ++it) ids << m_linhas[*it].id;
    dados::apagaPeriodosFranquia(core::database(), ids);
    carrega(0);
}

void ListaPeriodosFranquia::btnRevisaoClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    if (!ui::confirm(mensagensfranquia::confirmaRevisao())) return;
    RevisaSaldosFranquia(core::database(), m_contrato, m_tela.contratoAtual().acumulaSaldo);
    ui::information(mensagensfranquia::terminoProcesso());
    carrega(linhaAtual() >= 0 ? m_linhas[linhaAtual()].id : 0);
}

// --- flexible grace windows ---

ListaCarenciaFlexivel::ListaCarenciaFlexivel(TForm_Contratos& tela)
    : ListaDatasHoras(tela, "cxGridCarenciaFlex", "CarenciaFlex")
{
}

QList<CarenciaFlexivel> ListaCarenciaFlexivel::leLinhas()
{
    return dados::carenciasFlexiveis(core::database(), m_contrato);
}

void ListaCarenciaFlexivel::InserirClick() { podeInserir(); }

bool ListaCarenciaFlexivel::Gravar()
{
    if (!editando()) return false;
    carrega(dados::gravaCarenciaFlexivel(core::database(), digitada()));
    return true;
}

void ListaCarenciaFlexivel::ApagarClick()
{
    if (m_estado != EstadoLinhas::Navegando || linhaAtual() < 0) return;
    if (!ui::confirm(mensagensfranquia::apagarPeriodo())) return;
    dados::apagaCarenciasFlexiveis(core::database(), {m_linhas[linhaAtual()].id});
    carrega(0);
}

} // namespace lavrix::contracts
