#pragma once
// The "Pareceres" tab of the folder screen: the legal opinions cited for the
// case (rows of Rirod_Pareceres: legislation, number, article, paragraph,
// item, sub-item) and, in the theme layout, the folder's theme rows
// (Rirod_ParecerTemasPastaAssoc: branch, group, object, thesis and specific
// thesis in cascading lists). The layout is chosen once, when the tab is
// built, by the parameter PastaParecerTema: the older layout (article,
// paragraph, item and sub-item as number and letter, keywords) or the theme
// layout (article as one text, batch insertion, spheres, themes). The
// batch rows, the opinion and the links of the spheres chosen before it was
// stored are written in one transaction, on the key its insert returned.
#include "folders/parties/regraspastas.h"
#include "folders/tabs/tform_parecer_esfera.h"
#include "platform/dataset/recordset.h"

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
} // namespace lavrix::ui_common

namespace lavrix::folders {

class ContextoPasta;

class AbaPareceres : public QObject {
    Q_OBJECT
public:
    // Puts its controls on the screen's "Pareceres" page (the layout by
    // PastaParecerTema) and registers its loader branch and edit state.
    explicit AbaPareceres(ContextoPasta& tela, QObject* parent = nullptr);
    ~AbaPareceres() override;

    bool layoutTemas() const { return m_temas; }
    db::RecordSet& qryPareceres() { return m_pareceres; }
    db::RecordSet& qryTemas() { return m_temasPasta; }
    // The spheres chosen for the opinion being inserted.
    const QList<EsferaTemporaria>& esferasTemporarias() const { return m_esferasTemp; }

    // The tab's branch of the active-tab loader: both lists for the folder.
    bool carrega(const QString& pasta);

    // Opinions.
    void btnInserirParecerClick();
    void btnGravarParecerClick();
    void btnCancelarParecerClick();
    void btnApagarParecerClick();
    void btnEsferasClick();
    void btnLimparEsferasClick();
    void btnPalavrasChavesClick();
    void chkLoteArtigoClick(bool marcado);
    void chkLoteParagrafoClick(bool marcado);
    // Themes.
    void btnInserirTemaClick();
    void btnGravarTemaClick();
    void btnCancelarTemaClick();
    void btnApagarTemaClick();
    // The cascade of the theme lists from list `indice` (0 branch … 4
    // specific thesis): the lists after it keep only children of the choice
    // before them and lose a choice that is no longer listed.
    void aplicaCascata(int indice);
    // The names the sphere list box shows.
    QStringList esferasExibidas() const;

private:
    void montaListas();
    void monta(QWidget* pagina);
    QWidget* montaPainelTemas(QWidget* pai);
    QWidget* montaPainelAntigo(QWidget* pai);
    // The legislation list with its clear button (both layouts).
    QHBoxLayout* montaLegislacao(QWidget* painel);
    void montaTemas(QWidget* pai);
    void abreListas();
    void aoMudarEstado();
    void aoMudarEstadoTemas();
    void atualizaEsferas();
    void antesGravarParecer(db::RecordSet& ds);
    void aposEscreverParecer(db::RecordSet& ds);
    void aposGravarParecer();
    void antesGravarTema(db::RecordSet& ds);
    void limpaTema(int indice);
    void sincronizaTemas();
    QChar tipoLote() const;
    QString pasta() const;

    ContextoPasta& m_tela;
    bool m_temas = false;
    QString m_pasta;
    db::RecordSet m_pareceres, m_temasPasta, m_legislacao;
    db::RecordSet m_listasTema[5];
    ListaTemas m_cascata[5];
    bool m_emCascata = false;
    QList<EsferaTemporaria> m_esferasTemp;
    // Remembered by the save for the write of the row.
    struct Gravacao {
        bool lote = false;
        QChar tipo;
        LotePareceres faixa;
    } m_gravacao;

    QWidget* m_painelAtivo = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* btnInserirParecer = nullptr;
    QPushButton* btnGravarParecer = nullptr;
    QPushButton* btnCancelarParecer = nullptr;
    QPushButton* btnApagarParecer = nullptr;
    QPushButton* btnEsferas = nullptr;
    QPushButton* btnLimparEsferas = nullptr;
    QPushButton* btnPalavrasChaves = nullptr;
    QListWidget* lstEsferas = nullptr;
    QCheckBox* chkLoteArtigo = nullptr;
    QCheckBox* chkLoteParagrafo = nullptr;
    QGroupBox* grpLote = nullptr;
    QLineEdit* edtFaixaFinal = nullptr;
    ui_common::ListaRestrita* m_legislacaoCombo = nullptr;
    QGroupBox* grpTemas = nullptr;
    ui_common::Grid* m_gradeTemas = nullptr;
    ui_common::ListaRestrita* m_combosTema[5] = {};
    QPushButton* btnInserirTema = nullptr;
    QPushButton* btnGravarTema = nullptr;
    QPushButton* btnCancelarTema = nullptr;
    QPushButton* btnApagarTema = nullptr;
};

} // namespace lavrix::folders
