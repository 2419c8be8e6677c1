#pragma once
// The direct-filter builder of one report tab: field, operator, "não",
// one or two values, "E"/"OU", "Adicionar", "Remover", "Limpar", "(" and
// ")", the descriptive list and "Ordenar por:". The lines themselves are
// structured conditions (ConstrutorFiltroDireto), kept in step with the
// descriptive list.
#include "reports/rules/filtrodireto.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lavrix::reports {

// The names of one tab's controls.
struct NomesFiltroDireto {
    QString campo, operador, valor1, valor2, nao, tipo, descritivo, lista;
    QString adicionar, remover, limpar, abre, fecha, ordena;
    QString exibicao; // the "Exibir ..." radio group (rdgTipoMov, rdgTipoObj1 ...); empty on the folder tab
};

class PainelFiltroDireto : public QWidget {
    Q_OBJECT

public:
    PainelFiltroDireto(const NomesFiltroDireto& nomes, QWidget* parent = nullptr);

    // The tab's fields (A1): the field list and "Ordenar por:" refilled.
    void defineCampos(const QList<TFiltro>& campos);
    const QList<TFiltro>& campos() const { return m_campos; }

    const ConstrutorFiltroDireto& construtor() const { return m_construtor; }
    QString nomeLista() const { return m_nomes.lista; }
    void restaura(const QList<core::LinhaFiltroDireto>& linhas);
    // "Limpar": both lists emptied.
    void limpa();
    // The "Ordenar por:" choice's column, or empty.
    QString ordenarPor() const;
    QString textoOrdenarPor() const;
    int exibicao() const;

    // "existe" as the sixth operator (the variant's detail pages).
    void habilitaExiste();

    void btnAdicionarClick();
    void btnRemoverClick();
    void AjustaValores();

    QComboBox *C_Campo = nullptr, *C_oper = nullptr, *cbxOrdena = nullptr;
    QLineEdit *C_valor = nullptr, *c_v2 = nullptr;
    QLabel* lblE = nullptr;
    QCheckBox* chbNao = nullptr;
    QGroupBox *c_tipo = nullptr, *rdgExibe = nullptr;
    QListWidget* lstDescritivo = nullptr;

private:
    void reinicia();
    void mostraLinhas();
    bool ou() const;

    NomesFiltroDireto m_nomes;
    QList<TFiltro> m_campos;
    ConstrutorFiltroDireto m_construtor;
};

} // namespace lavrix::reports
