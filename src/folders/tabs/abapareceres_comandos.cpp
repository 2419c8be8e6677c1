// The opinions list's commands on the folder's "Pareceres" page: insert,
// save (with the batch of articles or paragraphs and the spheres chosen
// before the first save), cancel, delete, the batch boxes, the spheres and
// the keywords.
#include "folders/tabs/abapareceres.h"

#include "core/routines/safesave.h"
#include "folders/data/pareceresdados.h"
#include "folders/parties/regraspastas.h"
#include "folders/rules/pareceres_regras.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <optional>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

bool parecerSemValor(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

// ------------------------------------------------------------------ opinions

void AbaPareceres::btnInserirParecerClick()
{
    const QString folder = pasta();
    if (folder.isEmpty()) return;
    if (!m_pareceres.isActive()) carrega(folder);
    if (!m_pareceres.isActive() || m_pareceres.isEditing()) return;
    m_pareceres.append();
    m_esferasTemp.clear();
    atualizaEsferas();
    if (m_temas) {
        chkLoteArtigo->setEnabled(true);
        chkLoteParagrafo->setEnabled(true);
    }
    if (m_legislacaoCombo && m_legislacaoCombo->isVisible()) m_legislacaoCombo->setFocus();
}

QChar AbaPareceres::tipoLote() const
{
    if (!m_temas) return {};
    if (chkLoteArtigo->isChecked()) return QLatin1Char('A');
    if (chkLoteParagrafo->isChecked()) return QLatin1Char('P');
    return {};
}

void AbaPareceres::antesGravarParecer(db::RecordSet& ds)
{
    m_gravacao = Gravacao();
    if (m_painelAtivo && !ui_common::VerificaCamposObrigatorios(m_painelAtivo, &ds, s("Pareceres"))) throw ui::Abort();
    if (parecerSemValor(ds.value(s("Legislacao")))) {
        ui::warning(s("Selecione a Legislação!"));
        throw ui::Abort();
    }
    const QChar tipo = tipoLote();
    if (ds.state() != db::DataSetState::Insert || tipo.isNull()) return;
    const std::optional<QString> erro = ValidaLoteParecer(tipo, edtFaixaFinal->text(),
                                                          texto(ds.value(s("ART_NumeroLetra"))),
                                                          ds.value(s("PAR_Numero")).toInt());
    if (erro) {
        ui::warning(*erro);
        throw ui::Abort();
    }
    m_gravacao.lote = true;
    m_gravacao.tipo = tipo;
    m_gravacao.faixa.faixaFinal = edtFaixaFinal->text();
    m_gravacao.faixa.loteArtigo = tipo == QLatin1Char('A');
    m_gravacao.faixa.loteParagrafo = tipo == QLatin1Char('P');
}

void AbaPareceres::aposEscreverParecer(db::RecordSet& ds)
{
    // In the transaction of the opinion's own insert: the batch rows and
    // the spheres chosen before it was stored, on the key the insert gave.
    if (ds.state() != db::DataSetState::Insert) return;
    if (m_gravacao.lote) GeraPareceresLote(ds, m_gravacao.tipo, m_gravacao.faixa);
    const qlonglong id = ds.value(s("Id")).toLongLong();
    db::Database db = ds.database();
    QList<qlonglong> esferas;
    for (const EsferaTemporaria& e : std::as_const(m_esferasTemp))
        if (e.id > 0) esferas << e.id;
    LigaEsferasParecer(db, id, esferas);
}

void AbaPareceres::aposGravarParecer()
{
    m_esferasTemp.clear();
    m_gravacao = Gravacao();
    if (!m_temas) return;
    edtFaixaFinal->clear();
    chkLoteArtigo->setChecked(false);
    chkLoteParagrafo->setChecked(false);
}

void AbaPareceres::btnGravarParecerClick()
{
    if (!m_pareceres.isEditing()) return;
    m_pareceres.setValue(s("Codigo_Comp"), pasta());
    core::DefineChaveGravacao(m_pareceres, s("Id"));
    core::SalvaDataSet(m_pareceres, s("Rirod_Pareceres"));
    atualizaEsferas();
}

void AbaPareceres::btnCancelarParecerClick()
{
    if (m_pareceres.isEditing()) m_pareceres.cancel();
    m_esferasTemp.clear();
    atualizaEsferas();
}

void AbaPareceres::btnApagarParecerClick()
{
    if (!ui::confirm(s("Deseja apagar este Registro?"))) return;
    if (!m_pareceres.isActive() || m_pareceres.isEmpty()) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    // The opinion goes with its sphere links, or neither does.
    db::Database db = m_pareceres.database();
    db::Transaction t(db);
    ApagaEsferasParecer(db, m_pareceres.value(s("Id")).toLongLong());
    if (core::ApagaDataSet(m_pareceres)) t.commit();
    atualizaEsferas();
}

void AbaPareceres::chkLoteArtigoClick(bool marcado)
{
    if (m_pareceres.state() != db::DataSetState::Insert) return;
    chkLoteParagrafo->setEnabled(!marcado);
    grpLote->setVisible(marcado);
    grpLote->setEnabled(marcado);
}

void AbaPareceres::chkLoteParagrafoClick(bool marcado)
{
    if (m_pareceres.state() != db::DataSetState::Insert) return;
    if (marcado && texto(m_pareceres.value(s("ART_NumeroLetra"))).trimmed().isEmpty()) {
        ui::warning(s("Favor informar o artigo correspondente aos parágrafos."));
        chkLoteParagrafo->setChecked(false);
        return;
    }
    chkLoteArtigo->setEnabled(!marcado);
    grpLote->setVisible(marcado);
    grpLote->setEnabled(marcado);
}

void AbaPareceres::btnEsferasClick()
{
    if (!m_pareceres.isActive()) return;
    const bool inserindo = m_pareceres.state() == db::DataSetState::Insert;
    if (!inserindo && m_pareceres.isEmpty()) return;
    m_esferasTemp.clear();
    lstEsferas->clear();
    const QVariant id = inserindo ? QVariant() : m_pareceres.value(s("Id"));
    TForm_Parecer_Esfera dialogo(m_pareceres.database(), id, m_esferasTemp, lstEsferas->window());
    dialogo.exec();
    atualizaEsferas();
}

void AbaPareceres::btnLimparEsferasClick()
{
    lstEsferas->clear();
    if (!m_pareceres.isActive() || m_pareceres.isEmpty() || m_pareceres.state() == db::DataSetState::Insert) {
        m_esferasTemp.clear();
        return;
    }
    const qlonglong id = m_pareceres.value(s("Id")).toLongLong();
    if (id > 0) {
        db::Database db = m_pareceres.database();
        ApagaEsferasParecer(db, id);
    }
}

void AbaPareceres::btnPalavrasChavesClick()
{
    if (!m_pareceres.isActive()) return;
    if (!m_pareceres.isEditing()) {
        if (m_pareceres.isEmpty()) return;
        m_pareceres.edit();
    }
    // A stored opinion's keywords come ticked; a new one starts with none.
    QStringList escolhidas;
    if (m_pareceres.state() == db::DataSetState::Edit)
        for (const QString& p : texto(m_pareceres.value(s("PalavrasChaves"))).split(QLatin1Char(',')))
            if (!p.trimmed().isEmpty()) escolhidas << p.trimmed();
    if (!ui_common::abreMultiSelecao(qobject_cast<QWidget*>(m_painelAtivo), s("rirod_PalavraChave"), s("Descricao"),
                                     s("Descricao"), db::SqlCondition(), escolhidas))
        return;
    QStringList limpas;
    for (const QString& p : std::as_const(escolhidas))
        if (!p.trimmed().isEmpty()) limpas << p.trimmed();
    m_pareceres.setValue(s("PalavrasChaves"), limpas.join(s(", ")));
}

} // namespace lavrix::folders
