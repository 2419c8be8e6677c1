/*
 * Fills a list with one row per return record and carries the check marks between rows and
 * records. mostra rebuilds the list, aplicaMarcas sets only the checks and leMarcas copies them
 * back; the last two pair row i with record i, so the caller must pass the records in the order
 * last given to mostra. A flag is up while the class itself changes rows, which keeps marcaMudou
 * for changes made outside that.
 */
#include "bankslips/screens/panels/listaretornoboleto.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace lavrix::bankslips {

namespace {

QIcon iconeRetorno(int imagem)
{
    QStyle* estilo = QApplication::style();
    // Expects the number imagemDoStatus answers, not the record's status: status 6 arrives here as
    // 2 and gets the trash icon, while a status other than 0 and 6 arrives as 1 and gets the
    // warning.
    switch (imagem) {
    case 0: return estilo->standardIcon(QStyle::SP_DialogApplyButton);
    case 2: return estilo->standardIcon(QStyle::SP_TrashIcon);
    default: return estilo->standardIcon(QStyle::SP_MessageBoxWarning);
    }
}

QString dataListaRetorno(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

int ListaRetornoBoleto::imagemDoStatus(int status)
{
    if (status == RetornoOk) return 0;
    if (status == RetornoBaixadoBanco) return 2;
    return 1;
}

ListaRetornoBoleto::ListaRetornoBoleto(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("Lst_Boletos"));
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHeaderLabels({QStringLiteral("Status"), QStringLiteral("ID Boleto"), QStringLiteral("Nosso Número"),
                     QStringLiteral("Vencimento"), QStringLiteral("Nº CPR"), QStringLiteral("Cliente"),
                     QStringLiteral("Valor Original"), QStringLiteral("Juros / Multa / Encargos"), QStringLiteral("Desconto"),
                     QStringLiteral("Tarifa"), QStringLiteral("Valor Pago"), QStringLiteral("Nº Arquivo"),
                     QStringLiteral("Data Crédito"), QStringLiteral("ValorBoleto Sistema"), QStringLiteral("Msg Retorno")});
    // mostra fills the hidden columns too, so texto can still read them.
    for (int c : {ColIdBoleto, ColNumeroArquivo, ColValorSistema}) setColumnHidden(c, true);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int coluna) {
        // Column 0 holds the status text and icon as well as the check box, and a change to any of
        // them arrives here; the flag keeps the list's own filling out.
        if (!m_preenchendo && coluna == ColStatus) emit marcaMudou();
    });
}

void ListaRetornoBoleto::mostra(const QList<RegistroRetorno>& registros)
{
    m_preenchendo = true;
    clear();
    QList<QTreeWidgetItem*> itens;
    itens.reserve(registros.size());
    for (const RegistroRetorno& r : registros) {
        // Created without a parent and added in one go after the loop, so the view is not updated
        // for each cell. The tree owns the items from addTopLevelItems on.
        auto* it = new QTreeWidgetItem;
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(ColStatus, r.marcado ? Qt::Checked : Qt::Unchecked);
        it->setText(ColStatus, QString::number(r.status));
        const int imagem = imagemDoStatus(r.status);
        it->setData(ColStatus, PapelImagem, imagem);
        it->setIcon(ColStatus, iconeRetorno(imagem));
        it->setText(ColIdBoleto, r.idBoleto);
        it->setText(ColNossoNumero, r.nossoNumero);
        it->setText(ColVencimento, r.vencimento);
        it->setText(ColCPR, r.numerosDoc);
        it->setText(ColCliente, r.cliente);
        it->setText(ColValorOriginal, TextoValorRetorno(r.valorOriginal));
        it->setText(ColJuros, TextoValorRetorno(r.jurosMulta));
        it->setText(ColDesconto, TextoValorRetorno(r.desconto));
        it->setText(ColTarifa, TextoValorRetorno(r.tarifa));
        it->setText(ColValorPago, TextoValorRetorno(r.valorPago));
        it->setText(ColNumeroArquivo, r.numeroArquivo);
        it->setText(ColDataCredito, dataListaRetorno(r.dataCredito));
        it->setText(ColValorSistema, TextoValorRetorno(r.valorBoletoSistema));
        it->setText(ColMsgRetorno, r.msgRetorno);
        for (int c : {ColValorOriginal, ColJuros, ColDesconto, ColTarifa, ColValorPago, ColValorSistema})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        itens.append(it);
    }
    addTopLevelItems(itens);
    // The width hint of the rows gets 12 pixels more and is held between 60 and 320: a hint of 30
    // gives 60, 100 gives 112 and 400 gives 320.
    for (int c = 0; c < TotalColunas; ++c)
        if (!isColumnHidden(c)) setColumnWidth(c, qBound(60, sizeHintForColumn(c) + 12, 320));
    m_preenchendo = false;
}

void ListaRetornoBoleto::aplicaMarcas(const QList<RegistroRetorno>& registros)
{
    m_preenchendo = true;
    // Stops at the shorter of the two lists; rows beyond the last record keep their checks.
    for (int i = 0; i < topLevelItemCount() && i < registros.size(); ++i)
        topLevelItem(i)->setCheckState(ColStatus, registros[i].marcado ? Qt::Checked : Qt::Unchecked);
    m_preenchendo = false;
}

void ListaRetornoBoleto::leMarcas(QList<RegistroRetorno>& registros) const
{
    // Records beyond the last row keep the mark they had, and no other field of a record is
    // touched.
    for (int i = 0; i < topLevelItemCount() && i < registros.size(); ++i)
        registros[i].marcado = topLevelItem(i)->checkState(ColStatus) == Qt::Checked;
}

QString ListaRetornoBoleto::texto(int linha, Coluna coluna) const
{
    // topLevelItem answers null for a row out of range, and the cell then reads as empty.
    const QTreeWidgetItem* it = topLevelItem(linha);
    return it ? it->text(coluna) : QString();
}

} // namespace lavrix::bankslips
