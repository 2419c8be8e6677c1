// The commands of the folder's objects tab: insert, edit, save (one object
// or one per code chosen in the linked-objects dialog), cancel, delete the
// selected objects, the percentage links and the required object a saved
// movement asks for.
#include "folders/objects/abaobjetos.h"

#include "core/access/access.h"
#include "core/money/valormoeda.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/data/objetospastadados.h"
#include "folders/objects/calculovalorobjeto.h"
#include "folders/objects/gradeobjetos.h"
#include "folders/objects/consultaobjetos.h"
#include "folders/objects/padroespasta.h"
#include "folders/objects/painelcamposobjeto.h"
#include "folders/objects/painelcausapedir.h"
#include "folders/objects/painelclassificacaoobjeto.h"
#include "folders/objects/servicoobjetos.h"
#include "folders/objects/telavinculaobj.h"
#include "folders/objects/tfrm_objeto_valores.h"
#include "folders/objects/valoresobjetos.h"
#include "folders/objects/vinculosobjeto.h"
#include "folders/parties/regraspastas.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/rules/objetospasta_regras.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/contextopasta.h"
#include "folders/record/telapastas.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

void AbaObjetos::BtnInserirObjClick()
{
    const QString folder = pasta();
    if (folder.isEmpty()) return;
    if (!core::PodeMovimentarPasta(folder, true)) return;
    if (!m_obj.isActive()) return;
    try {
        m_obj.append();
    } catch (const ui::Abort&) {
        return;
    }
    if (m_obj.state() != db::DataSetState::Insert) return;
    m_obj.setValue(s("Dt_RefValor"), QDateTime::currentDateTime());
    if (parametro("CorrecaoAutomaticaObj")) {
        if (!texto(dePasta("Moeda_Correcao")).trimmed().isEmpty())
            m_obj.setValue(s("moeda_correcao"), dePasta("Moeda_Correcao"));
        const QVariant ref = dePasta("Dt_RefValor");
        if (!ref.isNull() && ref.isValid()) m_obj.setValue(s("Dt_RefValor"), ref);
    }
    AplicaMoedaPadrao(m_tela.pastas(), &m_obj);
}

void AbaObjetos::BtnEditarObjClick()
{
    if (!m_obj.isActive() || m_obj.isEmpty() || m_obj.isEditing()) return;
    if (entraEdicao()) BloqueiaCamposObjeto(false);
}

void AbaObjetos::BtnGravaObjClick()
{
    if (!m_selecao.isEmpty()) {
        gravaLote();
        return;
    }
    if (!m_obj.isEditing()) return;
    const QString folder = pasta();
    if (folder.trimmed().isEmpty()) {
        ui::warning(s("Número da pasta inválida !"));
        m_tela.mostraAbaPasta(false);
        return;
    }
    if (texto(m_obj.value(s("Objeto"))).trimmed().isEmpty()) {
        ui::warning(s("Favor selecionar o objeto !"));
        if (DBLookupComboBox20 && DBLookupComboBox20->isEnabled()) DBLookupComboBox20->setFocus();
        return;
    }
    const int idPasta = dePasta("id_pasta").toInt();
    m_obj.setValue(s("id_pasta"), idPasta > 0 ? idPasta : 0);
    core::DefineChaveGravacao(m_obj, s("Id_ObjetoMov"));
    core::SalvaDataSet(m_obj, s("Rirod_ObjetosMov"));
    // The saved amounts reach the object's value entries and the grid.
    if (!m_obj.isEditing()) atualizaObjetos();
    bloqueiaSeLigado();
}

void AbaObjetos::gravaLote()
{
    const QString folder = pasta();
    if (folder.trimmed().isEmpty()) {
        ui::warning(s("Número da pasta inválida !"));
        m_tela.mostraAbaPasta(false);
        return;
    }
    // The panel's row is the template of every new object.
    const bool temModelo = m_obj.isActive() && (m_obj.isEditing() || !m_obj.isEmpty());
    QVariantMap modelo;
    if (temModelo) {
        if (m_obj.isEditing() && !verificaModelo(m_obj)) return;
        if (!m_obj.isEditing() && !core::PodeMovimentarPasta(folder, true)) return;
        if (const auto recusa = RecusaCodigoGrupoObjeto(texto(m_obj.value(s("Objeto"))), texto(m_obj.value(s("Decisao"))),
                                                        texto(m_obj.value(s("Tribunal"))))) {
            ui::warning(*recusa);
            return;
        }
        for (const QString& c : colunasLoteObjetos()) modelo.insert(c, m_obj.value(c));
    } else if (!core::PodeMovimentarPasta(folder, true)) {
        return;
    }
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetoValorFinalCalculado))
        modelo.insert(s("ValorFinal_O"), ValorFinalCalculadoObjeto(Currency::fromVariant(modelo.value(s("ValorPObj"))),
                                                                   Currency::fromVariant(modelo.value(s("ValorCond_O"))))
                                             .toVariant());
    const bool novo = !temModelo || m_obj.state() == db::DataSetState::Insert;
    audita(novo ? s("Inserir") : s("Gravar"), folder, temModelo ? texto(m_obj.value(s("Objeto"))) : QString(),
           temModelo ? DataAuditoriaObjeto(m_obj.value(s("Dt_RefValor"))) : QString());
    db::Database db = m_obj.isActive() ? m_obj.database() : m_tela.pastas().database();
    const int idPasta = dePasta("id_pasta").toInt();
    for (const QString& codigo : std::as_const(m_selecao)) {
        try {
            InsereObjetoLote(db, folder, codigo, modelo, idPasta > 0 ? idPasta : 0);
        } catch (const std::exception& e) {
            if (core::TrataErroRede(qobject_cast<QWidget*>(parent()), e)) return;
            ui::error(s("Erro interno no Sistema!\rErro: ") + QString::fromUtf8(e.what()));
        }
    }
    limpaSelecaoObjetos();
    if (m_obj.isEditing()) m_obj.cancel();
    atualizaObjetos();
    aposGravarObjetos();
    if (!m_tela.pastas().isEditing()) {
        if (m_obj.isActive()) m_obj.close();
        if (m_outrasPartes.isActive()) m_outrasPartes.close();
        carrega(folder);
    }
    bloqueiaSeLigado();
}

void AbaObjetos::BtnCancelarObjClick()
{
    if (m_obj.isEditing()) m_obj.cancel();
    if (DBLookupComboBox20 && !DBLookupComboBox20->isEnabled() && m_selecao.isEmpty())
        DBLookupComboBox20->setEnabled(true);
    bloqueiaSeLigado();
    atualizaObjetos();
}

void AbaObjetos::BtnApagarObjClick()
{
    const QString folder = pasta();
    if (!unidadePermitida()) return;
    if (!ui::confirm(s("Apagar este registro?"))) {
        bloqueiaSeLigado();
        return;
    }
    QList<int> linhas;
    if (m_obj.isActive() && !m_obj.isEmpty()) {
        linhas = ui_common::linhasSelecionadas(m_grade);
        if (linhas.isEmpty() && m_obj.row() >= 0) linhas << m_obj.row();
    }
    if (linhas.isEmpty() || m_obj.isEditing()) {
        ui::warning(s("Nenhum registro selecionado!"));
        return;
    }
    QList<ObjetoApagado> objetos;
    QList<qlonglong> ids;
    for (int l : std::as_const(linhas)) {
        ObjetoApagado o;
        o.id = m_obj.valueAt(l, s("Id_ObjetoMov")).toLongLong();
        o.objeto = texto(m_obj.valueAt(l, s("Objeto")));
        o.dataReferencia = m_obj.valueAt(l, s("Dt_RefValor")).toDateTime();
        objetos << o;
        ids << o.id;
    }
    db::Database db = m_obj.database();
    try {
        // An origin of a percentage link keeps its object; nothing is deleted.
        if (AlgumObjetoEhOrigemVinculo(db, ids)) {
            ui::error(s("Esse objeto está vinculado a outro objeto que trabalha com percentual, portanto, não pode ser "
                        "excluído."));
            bloqueiaSeLigado();
            return;
        }
        ApagaObjetos(db, folder, objetos);
    } catch (const std::exception& e) {
        if (core::TrataErroRede(qobject_cast<QWidget*>(parent()), e)) return;
        ui::error(s("Erro interno no Sistema!\rErro: ") + QString::fromUtf8(e.what()));
    }
    m_obj.close();
    m_obj.open();
    aoMudarEstado();
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetosTotalizamPasta)) {
        Tpastas& pastas = m_tela.pastas();
        TotaisPastaObjetos(pastas);
        if (selecionaAba) selecionaAba(s("Objetos"));
        if (pastas.isActive() && !pastas.isEditing()) pastas.locate(s("Codigo_Comp"), folder);
        if (m_outrasPartes.isActive()) m_outrasPartes.close();
        abreListasPainel(folder);
        abreObjetos(folder);
    }
    bloqueiaSeLigado();
}

void AbaObjetos::btnVinculaObjetosClick()
{
    if (!m_obj.isActive() || m_obj.isEmpty()) return;
    const double percentual = m_obj.value(s("Percentual")).toDouble();
    if (!(percentual > 0)) {
        ui::information(s("Não foi informado um valor de percentual para esse objeto"));
        return;
    }
    TelaVinculaObj* vinculos = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TfrmVinculaObj"), m_painel, vinculos);
    if (!tela) return;
    vinculos->inicia(m_obj.value(s("Id_ObjetoMov")).toLongLong(), pasta(), percentual);
    ui_common::showModal(tela);
    atualizaObjetos();
}

void AbaObjetos::ObjetoObrigatorio(const QString& folder, int identMovimento)
{
    if (selecionaAba) selecionaAba(s("Objetos"));
    carrega(folder);
    if (m_obj.isActive() && !m_obj.isEmpty()) {
        BtnEditarObjClick();
        return;
    }
    m_obrigatorio.ativo = true;
    m_obrigatorio.pasta = folder;
    m_obrigatorio.ident = identMovimento;
    BtnInserirObjClick();
}

} // namespace lavrix::folders
