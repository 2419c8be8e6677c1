#pragma once
// "Configuração Integração Wendal" (TFrm_Configura_Wendal): the list of the
// tuition-collection configurations (new, edit, delete, clone) and the data
// page of one, with the one-time migration of the old parameters on show.
#include "case_intake/record/configwendal.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QStackedWidget;
class QStandardItemModel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::case_intake {

class PainelConfigWendal;

class TFrm_Configura_Wendal : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Configura_Wendal(QWidget* parent = nullptr);

    // The pauses of the migration's wait window (tests make them none).
    static void defineEsperaMigracao(std::function<void(int)> espera);

    void Btn_NovaConfigClick();
    void Btn_EditarConfigClick();
    void Btn_ApagarConfigClick();
    void Btn_ClonarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    bool mostrandoDados() const;
    qint64 codigoSelecionado() const;

private:
    void abreLista();
    void migraParametros();
    void mostraDados();

    QStackedWidget* m_paginas = nullptr;
    ui_common::Grid* grdLista = nullptr;
    QStandardItemModel* m_modelo = nullptr;
    std::vector<LinhaListaConfigWendal> m_lista;
    PainelConfigWendal* m_dados = nullptr;
    QString m_modo;
    qint64 m_codigo = 0;
    QPushButton* Btn_NovaConfig = nullptr;
    QPushButton* Btn_EditarConfig = nullptr;
    QPushButton* Btn_ApagarConfig = nullptr;
    QPushButton* Btn_Clonar = nullptr;
    QPushButton* Btn_Gravar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;
};

} // namespace lavrix::case_intake
