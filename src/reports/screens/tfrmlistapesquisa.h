#pragma once
// "Filtros": the saved filters of the owner's family, searched by a part of
// the name and renamed in place; "Ok" applies the focused filter to the
// owner (selection mode) or removes it after a question (removal mode, the
// dialog staying open). Opened by name through ui_common::abreListaFiltros.
#include "reports/data/filtrossalvos.h"
#include "ui_common/filtrosrelatorio.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace lavrix::reports {

class TfrmListaPesquisa : public QDialog, public ui_common::DialogoFiltroRelatorio {
    Q_OBJECT
public:
    explicit TfrmListaPesquisa(QWidget* parent = nullptr);

    int inicia(ui_common::DonoFiltroRelatorio& dono, int idAtual, bool remover) override;
    // Prepares and lists without showing (inicia's first half).
    void prepara(ui_common::DonoFiltroRelatorio& dono, bool remover);

    QLineEdit* Le_Localizar;
    ui_common::Grid* cxGridFiltroPesq;
    QLineEdit* DBEdit1;
    QPushButton* Button1;
    QPushButton* Button2;

    void Le_LocalizarChange();
    void Button1Click();
    const QList<FiltroSalvo>& filtros() const { return m_filtros; }

protected:
    void done(int r) override;

private:
    void lista();
    int linhaAtual() const;
    void mostraNome();

    ui_common::DonoFiltroRelatorio* m_dono = nullptr;
    bool m_remover = false;
    QList<FiltroSalvo> m_filtros;
    QStandardItemModel* m_modelo;
};

} // namespace lavrix::reports
