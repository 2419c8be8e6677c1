#pragma once
// "Consulta de Movimentação": the robot's events over the folders, their
// import as folder movements (with its progress and "Cancelar") and a
// deadline for one event.
#include "monitoring/record/eventovigilo.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::ui {
class PainelProgresso;
}

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::monitoring {

class PainelMovimentacaoVigilo : public QWidget {
    Q_OBJECT
public:
    explicit PainelMovimentacaoVigilo(QWidget* parent = nullptr);

    // Fills the filter lists.
    void ListarRegistros();
    // Opens on one folder: its code set, the filters hidden.
    void abrePasta(const QString& pasta);
    ui_common::Grid* grade() const { return cxGridVigilo; }
    const QList<EventoVigilo>& eventos() const { return m_eventos; }

    void Btn_PesquisaClick();
    void SB_Add_PastaClick();
    void SpeedButton3Click();
    // Courts or cities through the multi-selection dialog; the combo is
    // disabled while a list is chosen.
    void SB_Multi_TribunalClick();
    void SB_Multi_ComarcaClick();
    // The full text of an event of the grid ("Texto Completo").
    void mostraTextoCompleto(int linha);

private:
    FiltroEventosVigilo filtro() const;
    QList<int> linhasSelecionadas() const;
    void multiSelecao(QComboBox* combo, QStringList& lista, const char* tabela, const char* chave, const char* exibido,
                      const char* titulo);
    void limpaCombo(QComboBox* combo, QStringList* lista);

    QWidget* m_filtros;
    QLineEdit *Msk_DtRec_Ini, *Msk_DtRec_Fim, *Msk_DtMov_Ini, *Msk_DtMov_Fim, *Msk_DtImp_Ini, *Msk_DtImp_Fim;
    QCheckBox* Chq_NaoImportados;
    QLineEdit *Edt_Pasta, *Edt_Processo, *Edt_Setor, *Edt_Texto;
    QComboBox *Cb_Tribunal, *Cb_Resposavel, *Cb_Comarca, *Cb_Tipo;
    QPushButton *Btn_Pesquisa, *Btn_Exportar_Distribuicao, *SB_Add_Pasta, *SpeedButton3;
    QToolButton *SB_Multi_Tribunal, *SB_Multi_Comarca, *SpeedButton6, *SpeedButton4, *SpeedButton15, *SpeedButton5;
    QStringList m_tribunais, m_cidades;
    ui_common::Grid* cxGridVigilo;
    ui::PainelProgresso* m_progresso; // the import's bar, count and "Cancelar"
    QList<EventoVigilo> m_eventos;
};

} // namespace lavrix::monitoring
