#pragma once
// "Filtro Aba Trabalhista": the labour filter panel the search page embeds in
// its "Trabalhista" tab. One control per labour criterion, each with its
// "Limpar"; "Limpar tudo" empties them all and "Cancelar" closes the panel.
// The search asks it for its criteria (ETrabalhista) every time it runs.
#include "folders/search/filtrotrabalhista.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace lavrix::folders {

class TFrm_Pesquisa_Trabalhista : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Pesquisa_Trabalhista(QWidget* parent = nullptr);

    // The filled criteria in the panel's order; a date counts only when it
    // exists, a list when a value is chosen, a text when not blank.
    FiltroTrabalhista ETrabalhista() const;

    // Reads the configured labour lists into the lookup lists (the choices
    // are kept where the key is still offered).
    void ConfiguraListas();

signals:
    // "Limpar tudo": the panel is empty; the page drops its labour condition.
    void limpouTudo();
    // "Cancelar": the page drops the condition and shows its button again;
    // the panel is deleted after it.
    void cancelado();

private:
    struct Criterio {
        CriterioTrabalhista criterio;
        QWidget* controle;
        QString campo; // the labour record's column a lookup list shows (lists only)
    };
    void LimpaTudo();
    void Cancela();
    static void limpa(QWidget* controle);

    QList<Criterio> m_criterios;
};

} // namespace lavrix::folders
