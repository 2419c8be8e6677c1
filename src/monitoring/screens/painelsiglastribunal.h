#pragma once
// The tab "Configura Tribunal": the robot's acronym of each court, per city
// or state, edited as a list and written as a whole by the window's
// "Salvar". An unsaved mark is held until a save succeeds.
#include "monitoring/data/listasmonitoramento.h"
#include "monitoring/record/configuracaopluvo.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace lavrix::monitoring {

class PainelSiglasTribunal : public QWidget {
    Q_OBJECT
public:
    explicit PainelSiglasTribunal(QWidget* parent = nullptr);

    // Opening in the court mode: courts, cities, the organ list, the register.
    void abre();
    bool alterado() const { return m_alterado; }
    // SalvarConfigTrib: the list replaces the stored rows; false (the mark
    // kept) when the save failed.
    bool SalvarConfigTrib();
    QList<LinhaSiglaTribunal> linhas() const { return m_linhas; }

private:
    void mostraLinhas();
    void Btn_Inserir_Config_TribunalClick();
    void Excluir2Click();
    void Cb_Lista_SiglasSelect(int indice);
    void LocalizarMunicipios();
    void LocalizarTribunais();

    QList<TComarca> m_comarcas;
    QList<LinhaSiglaTribunal> m_linhas;
    bool m_alterado = false;
    QComboBox *Cb_Comarca, *Cb_Tribunal_Local, *Cb_Lista_Siglas, *Cb_UF;
    QLineEdit* Edt_SiglaPluvo;
    QTreeWidget* LV_Tribunais;
    QAction* Excluir2;
};

} // namespace lavrix::monitoring
