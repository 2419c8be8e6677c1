#pragma once
// The tab "Lista de Regras" of the rules window: the rules grid with its
// buttons, and while a rule is edited its filter date, search kind and
// members (status, colours, count) with adding and removing folders.
#include "monitoring/record/regravigilo.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::monitoring {

class PainelListaRegras : public QWidget {
    Q_OBJECT
public:
    explicit PainelListaRegras(QWidget* parent = nullptr);

    void ListarRegras();
    void ListarProcessosRegra(int regra);
    // The rule under the cursor of the rules grid.
    std::optional<RegraVigilo> regraAtual() const;
    bool editando() const { return m_editando; }
    // "Exportar": the rules while their grid shows, else the members.
    void Btn_ExportarClick();
    // The rules and members grids (their layouts are the window's to keep).
    QList<ui_common::Grid*> grades() const;

signals:
    void novaRegra();

private:
    void Btn_Editar_RegraClick();
    void Btn_Salvar_RegraClick();
    void Btn_Cancelar_RegraClick();
    void Btn_Excluir_RegraClick();
    void SB_Add_PastaClick();
    void Excluirpastadaregra1Click();
    void alternaEdicao(bool editando);

    QList<RegraVigilo> m_regras;
    QList<MembroRegra> m_membros;
    std::optional<RegraVigilo> m_emEdicao;
    bool m_editando = false;
    QPushButton *Btn_Nova_Regra, *Btn_Excluir_Regra, *Btn_Editar_Regra, *Btn_Salvar_Regra, *Btn_Cancelar_Regra,
        *Btn_Exportar, *SB_Add_Pasta, *SB_Del_Pasta;
    ui_common::Grid *DBG_Regras, *DBG_Processos;
    QWidget* Pnl_Edicao;
    QLineEdit *Msk_Data_Filtro, *Msk_Hora_Primeiro, *Msk_Hora_Segundo;
    QList<QRadioButton*> m_pesquisa;
    QList<QCheckBox*> m_dias;
    QLabel* Lbl_Quantidade;
    QAction* Excluirpastadaregra1;
};

} // namespace lavrix::monitoring
