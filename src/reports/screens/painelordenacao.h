#pragma once
// The page "Ordenação" of the report generator: per section a combo of the
// orderable fields, the visible list of captions and the hidden list of
// columns kept in step, with add, remove and clear.
#include "reports/rules/ordenacaorelatorio.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lavrix::reports {

enum class SecaoOrdenacao { Pastas, Movimentacoes, Objetos, Distribuicoes, Litis, NaoClientes };

class PainelOrdenacao : public QWidget {
    Q_OBJECT

public:
    explicit PainelOrdenacao(QWidget* parent = nullptr);

    // The section's fields: their orderable captions join the combo.
    void defineCampos(SecaoOrdenacao secao, const QList<TFiltro>& campos);
    // The hidden list's lines.
    QStringList colunas(SecaoOrdenacao secao) const;
    // The non-client section shows only for the installation that has it.
    void mostraNaoClientes(bool mostra);
    // The hidden lists by name and the section's view, for the saved filters.
    QStringList listasVisiveis() const;
    QList<QPair<QString, VisaoRelatorio>> listasColunas() const;

    void AdicionaOrdem(SecaoOrdenacao secao);
    void remove(SecaoOrdenacao secao);
    void limpa(SecaoOrdenacao secao);

private:
    struct Secao {
        QGroupBox* grupo = nullptr;
        QComboBox* combo = nullptr;
        QListWidget* visivel = nullptr;
        QListWidget* oculta = nullptr;
        QList<TFiltro> campos;
        VisaoRelatorio visao = VisaoRelatorio::Pastas;
    };
    Secao& secao(SecaoOrdenacao s) { return m_secoes[std::size_t(s)]; }
    const Secao& secao(SecaoOrdenacao s) const { return m_secoes[std::size_t(s)]; }
    std::array<Secao, 6> m_secoes;
    QLabel* m_rotuloNaoClientes = nullptr;
};

} // namespace lavrix::reports
