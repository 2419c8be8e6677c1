#pragma once
// The record list of a return file: one row per record with its check box,
// its status as caption and image, and the columns of the list (three kept
// hidden). It shows the rows the rules judged and hands back the checks.
#include "bankslips/rules/retornoboleto.h"

#include <QTreeWidget>

namespace lavrix::bankslips {

class ListaRetornoBoleto : public QTreeWidget {
    Q_OBJECT
public:
    // The columns, in the list's order.
    enum Coluna {
        ColStatus, ColIdBoleto, ColNossoNumero, ColVencimento, ColCPR, ColCliente, ColValorOriginal, ColJuros,
        ColDesconto, ColTarifa, ColValorPago, ColNumeroArquivo, ColDataCredito, ColValorSistema, ColMsgRetorno,
        TotalColunas
    };
    // The row image: 0 for status 0, 2 for status 6, 1 for any other.
    static constexpr int PapelImagem = Qt::UserRole + 1;
    static int imagemDoStatus(int status);

    explicit ListaRetornoBoleto(QWidget* parent = nullptr);

    void mostra(const QList<RegistroRetorno>& registros);
    // The rows' checks as the rules set them.
    void aplicaMarcas(const QList<RegistroRetorno>& registros);
    // The checks as the user left them, into the rows.
    void leMarcas(QList<RegistroRetorno>& registros) const;
    QString texto(int linha, Coluna coluna) const;

signals:
    // A check box changed by the user.
    void marcaMudou();

private:
    bool m_preenchendo = false;
};

} // namespace lavrix::bankslips
