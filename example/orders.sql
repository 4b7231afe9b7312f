create table ORDERS (
    ID int not null primary key,
    ORDERED date,
    REVISION int,
    CUSTOMER nvarchar(40),
    READING nvarchar(80),
    PAYMENT nvarchar(10),
    FOLDER nvarchar(1000),
    VERSION rowversion
);

create table ORDER_LINES (
    ID int not null,
    LINE int not null,
    ITEM nvarchar(40),
    QUANTITY int,
    PRICE int,
    DUE date,
    VERSION rowversion,
    primary key (ID, LINE)
);

insert into ORDERS (ID, ORDERED, REVISION, CUSTOMER, READING, PAYMENT, FOLDER)
values (1, '2026/04/01 00:00:00.000', 1, N'山田茶舗', N'やまだちゃほ', N'掛売り', N'');

insert into ORDER_LINES (ID, LINE, ITEM, QUANTITY, PRICE, DUE)
values (1, 1, N'煎茶 やぶきた 100g', 24, 1080, '2026/04/08 00:00:00.000'),
       (1, 2, N'玉露 八女 50g', 12, 2160, '2026/04/08 00:00:00.000'),
       (1, 3, N'ほうじ茶 ティーバッグ', 120, 540, '2026/04/15 00:00:00.000'),
       (1, 4, N'常滑焼 急須', 3, 6600, '2026/05/11 00:00:00.000');
